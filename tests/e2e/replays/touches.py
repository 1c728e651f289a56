"""What the replay scripts share: places read from the pages' layouts and a recorded finger
written as the program's replay lines (frame touch phase x y, screen pixels, y up)."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SCREEN = (750, 1334)  # the canvas reference size, which the headless screen matches


def layout(path):
    """The page template at path below assets/bundles."""
    with open(os.path.join(ROOT, "assets/bundles", path), encoding="utf-8") as f:
        return json.load(f)


def rect_centre(layout, path):
    """Screen centre (x right, y up) of the element at path below the page's root."""
    def rect_transform(node):
        for c in node.get("components", []):
            if c.get("$type") == "RectTransform":
                return c
        return {}

    def place(node, parent_min, parent_max):
        rt = rect_transform(node)
        amin, amax = rt.get("anchorMin", [0.5, 0.5]), rt.get("anchorMax", [0.5, 0.5])
        pivot, pos, size = rt.get("pivot", [0.5, 0.5]), rt.get("anchoredPosition", [0, 0]), rt.get("sizeDelta", [0, 0])
        out_min, out_max = [], []
        for i in range(2):
            span = parent_max[i] - parent_min[i]
            lo = parent_min[i] + amin[i] * span
            hi = parent_min[i] + amax[i] * span
            width = hi - lo + size[i]
            origin = lo + (hi - lo) * pivot[i] + pos[i]
            out_min.append(origin - width * pivot[i])
            out_max.append(origin - width * pivot[i] + width)
        return out_min, out_max

    node = layout
    lo, hi = place(node, [0, 0], list(SCREEN))
    for name in path.split("/"):
        node = next(c for c in node.get("children", []) if c["name"] == name)
        lo, hi = place(node, lo, hi)
    return round((lo[0] + hi[0]) / 2), round((lo[1] + hi[1]) / 2)


class Finger:
    """The lines of one finger (touch 0), each gesture after a comment saying what it is."""

    def __init__(self, title):
        self.lines = [f"# {title}", "# frame touch phase x y  (screen pixels, y up)"]

    def tap(self, frame, at, note):
        self.lines.append(f"# {note}")
        self.lines.append(f"{frame} 0 began {at[0]} {at[1]}")
        self.lines.append(f"{frame + 4} 0 ended {at[0]} {at[1]}")

    def hold(self, start, end, at, note):
        """Down from start to end, rubbing a pixel sideways every frame."""
        self.lines.append(f"# {note}")
        self.lines.append(f"{start} 0 began {at[0]} {at[1]}")
        for f in range(start + 1, end):
            self.lines.append(f"{f} 0 moved {at[0] + f % 2} {at[1]}")
        self.lines.append(f"{end} 0 ended {at[0]} {at[1]}")

    def stroke(self, start, end, a, b, note):
        """Down at a, drawn straight to b by end."""
        self.lines.append(f"# {note}")
        self.lines.append(f"{start} 0 began {a[0]} {a[1]}")
        for f in range(start + 1, end):
            t = (f - start) / (end - start)
            self.lines.append(f"{f} 0 moved {round(a[0] + (b[0] - a[0]) * t)} {round(a[1] + (b[1] - a[1]) * t)}")
        self.lines.append(f"{end} 0 ended {b[0]} {b[1]}")

    def write(self, name):
        """Writes the lines to name beside the scripts."""
        with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines) + "\n")
