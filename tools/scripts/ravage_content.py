#!/usr/bin/env python3
"""Writes the squeeze scene's pictures and hand animations: the icons of the hand actions
(bundle "Level") and the hands' clips and controller (bundle "DiyMethod"). Its hit, tap,
grab and voice sounds are written with the game's other clips by audio_clips.py.

    tools/scripts/ravage_content.py assets

The icons are drawn from shapes with soft edges. Everything is seeded, so a run writes the
same files every time.
"""
import argparse
import json
import math
import os
import struct
import zlib

# ---------------------------------------------------------------------------------------
# Icons: 128 × 128, the level screen's look (a brown outline round light shapes).

SIZE = 128
BROWN = (0x6B, 0x4A, 0x3A)
PINK = (0xFF, 0x9E, 0xB5)
PINK_DARK = (0xF0, 0x6F, 0x91)
MINT = (0x4F, 0xCF, 0xA6)
CREAM = (0xFF, 0xF4, 0xE6)


def sd_ellipse(x, y, cx, cy, rx, ry):
    # An approximate signed distance, good enough for outlines a few pixels wide.
    dx, dy = (x - cx) / rx, (y - cy) / ry
    k = math.hypot(dx, dy)
    if k == 0:
        return -min(rx, ry)
    return (k - 1.0) * min(rx, ry)


def sd_box(x, y, cx, cy, hw, hh, r=0.0):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def sd_triangle(x, y, a, b, c):
    # Exact distance to a triangle (negative inside).
    def seg(px, py, ax, ay, bx, by):
        ex, ey = bx - ax, by - ay
        wx, wy = px - ax, py - ay
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        return math.hypot(wx - ex * t, wy - ey * t)

    d = min(seg(x, y, *a, *b), seg(x, y, *b, *c), seg(x, y, *c, *a))

    def side(ax, ay, bx, by):
        return (bx - ax) * (y - ay) - (by - ay) * (x - ax)

    s1, s2, s3 = side(*a, *b), side(*b, *c), side(*c, *a)
    inside = (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return -d if inside else d


def arrow(x, y, tail, head, width, head_len, head_width):
    tx, ty = tail
    hx, hy = head
    length = math.hypot(hx - tx, hy - ty)
    ux, uy = (hx - tx) / length, (hy - ty) / length
    # In the arrow's own frame: u along it, v across.
    px, py = x - tx, y - ty
    u, v = px * ux + py * uy, -px * uy + py * ux
    shaft = sd_box(u, v, (length - head_len) / 2, 0, (length - head_len) / 2, width / 2, width / 2)
    tri = sd_triangle(u, v, (length - head_len - 2, -head_width / 2), (length - head_len - 2, head_width / 2),
                      (length, 0))
    return min(shaft, tri)


def blob(x, y, cx, cy, rx, ry):
    return sd_ellipse(x, y, cx, cy, rx, ry)


def draw(layers, path):
    """layers: (signed distance function, colour) from the back to the front."""
    pixels = bytearray(SIZE * SIZE * 4)
    samples = [(i + 0.5) / 4 for i in range(4)]
    n = len(samples) ** 2
    for py in range(SIZE):
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in samples:
                for sx in samples:
                    x, y = px + sx, py + sy
                    col = None
                    for fn, colour, *_ in layers:
                        if fn(x, y) <= 0:
                            col = colour
                    if col:
                        r, g, b, a = r + col[0], g + col[1], b + col[2], a + 1
            if a:
                i = (py * SIZE + px) * 4
                pixels[i:i + 4] = bytes((r // a, g // a, b // a, (255 * a + n // 2) // n))
    write_png(path, pixels)


def write_png(path, pixels):
    raw = b"".join(b"\0" + bytes(pixels[y * SIZE * 4:(y + 1) * SIZE * 4]) for y in range(SIZE))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def sprites(path, name):
    with open(path, "w") as f:
        json.dump({"sprites": [{"name": name, "rect": [0, 0, SIZE, SIZE], "pivot": [0.5, 0.5]}]}, f)
        f.write("\n")


def outlined(fn, grow):
    """The shape grown by `grow` pixels: the outline drawn under the fill."""
    return lambda x, y: fn(x, y) - grow


def icons(folder):
    # Rows run from the top of the picture (PNG order), so y grows downwards here.
    def blob_at(cx, cy, rx, ry):
        return lambda x, y: blob(x, y, cx, cy, rx, ry)

    def face(cx, cy, gap):
        """Two eyes and a small smile below them."""
        def smile(x, y):
            ring = abs(math.hypot(x - cx, y - (cy + 2)) - 6) - 1.6
            return ring if y > cy + 3 else max(ring, 1.0)

        eyes = [(lambda x, y, ex=ex: sd_ellipse(x, y, ex, cy, 3.5, 5), BROWN) for ex in (cx - gap, cx + gap)]
        return eyes + [(smile, BROWN)]

    o = 6  # outline width
    shapes = {
        # Pull: the toy stretched, an arrow out on each side.
        "icon_ravage_pull": [
            (outlined(blob_at(64, 70, 30, 26), o), BROWN), (blob_at(64, 70, 30, 26), PINK),
            *face(64, 62, 12),
            (outlined(lambda x, y: arrow(x, y, (40, 34), (8, 34), 9, 14, 24), o - 1), BROWN),
            (lambda x, y: arrow(x, y, (40, 34), (8, 34), 9, 14, 24), MINT),
            (outlined(lambda x, y: arrow(x, y, (88, 34), (120, 34), 9, 14, 24), o - 1), BROWN),
            (lambda x, y: arrow(x, y, (88, 34), (120, 34), 9, 14, 24), MINT),
        ],
        # Grab: the toy squeezed tall and thin, an arrow in from each side.
        "icon_ravage_grab": [
            (outlined(blob_at(64, 66, 20, 36), o), BROWN), (blob_at(64, 66, 20, 36), PINK),
            *face(64, 54, 9),
            (outlined(lambda x, y: arrow(x, y, (4, 66), (34, 66), 9, 14, 24), o - 1), BROWN),
            (lambda x, y: arrow(x, y, (4, 66), (34, 66), 9, 14, 24), MINT),
            (outlined(lambda x, y: arrow(x, y, (124, 66), (94, 66), 9, 14, 24), o - 1), BROWN),
            (lambda x, y: arrow(x, y, (124, 66), (94, 66), 9, 14, 24), MINT),
        ],
        # Press: the toy squashed flat, an arrow down onto it.
        "icon_ravage_press": [
            (outlined(blob_at(64, 96, 44, 20), o), BROWN), (blob_at(64, 96, 44, 20), PINK),
            *face(64, 91, 14),
            (outlined(lambda x, y: arrow(x, y, (64, 6), (64, 66), 10, 16, 28), o - 1), BROWN),
            (lambda x, y: arrow(x, y, (64, 6), (64, 66), 10, 16, 28), MINT),
        ],
    }
    for name, layers in shapes.items():
        draw(layers, os.path.join(folder, name + ".png"))
        sprites(os.path.join(folder, name + ".sprites"), name)


# ---------------------------------------------------------------------------------------
# The hands of the squeeze scene: a right and a left hand beside the toy and one above it,
# under the rig "Hands" of the template "Ravage". Each action shows the hands it uses.

HAND_SIDE_X = 1.0   # where the side hands rest, either side of the toy
HAND_SIDE_Y = 0.5
HAND_TOP_Y = 2.1    # where the pressing hand rests, above the toy


def key(t, v):
    return {"time": round(t, 4), "value": round(v, 4), "inTangent": 0, "outTangent": 0}


def curve(path, prop, points, kind="Transform"):
    c = {"path": path, "property": prop, "keys": [key(t, v) for t, v in points]}
    if kind != "Transform":
        c["type"] = kind
    return c


def shown(path, on, length):
    return curve(path, "isActive", [(0, 1 if on else 0), (length, 1 if on else 0)], "GameObject")


def hit(t, kind):
    return {"time": t, "functionName": "HitToy", "intParameter": kind}


def clips(folder):
    x, y = HAND_SIDE_X, HAND_SIDE_Y
    actions = {
        # The side hands take the toy by its sides and pull them apart, over and over.
        "pull": (1.2, [
            shown("HandR", True, 1.2), shown("HandL", True, 1.2), shown("HandTop", False, 1.2),
            curve("HandR", "localPosition.x", [(0, x), (0.6, x + 0.45), (1.2, x)]),
            curve("HandL", "localPosition.x", [(0, -x), (0.6, -x - 0.45), (1.2, -x)]),
            curve("HandR", "localPosition.y", [(0, y), (0.6, y + 0.08), (1.2, y)]),
            curve("HandL", "localPosition.y", [(0, y), (0.6, y + 0.08), (1.2, y)]),
        ], [hit(0.6, 1)]),
        # The side hands squeeze the toy between them.
        "grab": (0.8, [
            shown("HandR", True, 0.8), shown("HandL", True, 0.8), shown("HandTop", False, 0.8),
            curve("HandR", "localPosition.x", [(0, x), (0.4, x - 0.5), (0.8, x)]),
            curve("HandL", "localPosition.x", [(0, -x), (0.4, -x + 0.5), (0.8, -x)]),
            curve("HandR", "localPosition.y", [(0, y), (0.8, y)]),
            curve("HandL", "localPosition.y", [(0, y), (0.8, y)]),
        ], [hit(0.4, 1)]),
        # The top hand presses the toy down twice, the second time harder.
        "press": (1.4, [
            shown("HandR", False, 1.4), shown("HandL", False, 1.4), shown("HandTop", True, 1.4),
            curve("HandTop", "localPosition.y", [(0, HAND_TOP_Y), (0.35, HAND_TOP_Y - 1.25), (0.7, HAND_TOP_Y),
                                                  (1.05, HAND_TOP_Y - 1.4), (1.4, HAND_TOP_Y)]),
        ], [hit(0.35, 2), hit(1.05, 4)]),
    }
    states = [{"name": "idle"}]
    for name, (length, curves, events) in actions.items():
        clip = {"$type": "AnimationClip", "length": length, "loop": True, "curves": curves, "events": events}
        with open(os.path.join(folder, "ravage_hands_%s.anim" % name), "w") as f:
            json.dump(clip, f, indent=1)
            f.write("\n")
        states.append({"name": name, "clip": {"$asset": "DiyMethod/ravage_hands_%s" % name}})
    controller = {"$type": "AnimatorController",
                  "layers": [{"name": "Base Layer", "defaultState": "idle", "states": states}]}
    with open(os.path.join(folder, "ravage_hands.controller"), "w") as f:
        json.dump(controller, f, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("assets")
    args = parser.parse_args()
    icons(os.path.join(args.assets, "bundles", "Level"))
    os.makedirs(os.path.join(args.assets, "bundles", "DiyMethod"), exist_ok=True)
    clips(os.path.join(args.assets, "bundles", "DiyMethod"))


if __name__ == "__main__":
    main()
