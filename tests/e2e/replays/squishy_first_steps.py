#!/usr/bin/env python3
"""Writes squishy_first_steps.txt: a first start's finger through the squishy toy's first
three steps. The finish button's place comes from the level screen's layout; the other
touches land on the work place above the item list.

    python3 tests/e2e/replays/squishy_first_steps.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SCREEN = (750, 1334)  # the canvas reference size, which the headless screen matches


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


def main():
    with open(os.path.join(ROOT, "assets/bundles/Level/levelView.tpl"), encoding="utf-8") as f:
        layout = json.load(f)
    finish = rect_centre(layout, "bottom/btn_finish")
    work = (375, 814)  # over the toy, clear of the item list and the bars
    lines = ["# A first start through the squishy toy's first three steps (written by squishy_first_steps.py).",
             "# frame touch phase x y  (screen pixels, y up)"]

    def tap(frame, at, note):
        lines.append(f"# {note}")
        lines.append(f"{frame} 0 began {at[0]} {at[1]}")
        lines.append(f"{frame + 4} 0 ended {at[0]} {at[1]}")

    def hold(start, end, at, note):
        lines.append(f"# {note}")
        lines.append(f"{start} 0 began {at[0]} {at[1]}")
        for f in range(start + 1, end):
            lines.append(f"{f} 0 moved {at[0] + f % 2} {at[1]}")
        lines.append(f"{end} 0 ended {at[0]} {at[1]}")

    tap(200, finish, "the model choice: the first model (owned) is on show; finish")
    hold(240, 350, work, "the wrapper: held and rubbed until it has torn off")
    hold(400, 680, work, "the soap: held while the cup tilts past 90 degrees and pours")
    with open(os.path.join(HERE, "squishy_first_steps.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
