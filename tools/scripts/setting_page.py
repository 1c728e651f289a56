#!/usr/bin/env python3
"""Writes the settings window's content (bundle "Setting"): its sprites, white shapes on
transparent that the template tints, and the page template "settingView" with the element
paths the settings screen binds.

    tools/scripts/setting_page.py assets

Everything it writes is plain content under assets/ and is checked by the content builder
like any other; run it again after changing the shapes or the layout below.
"""
import json
import math
import os
import struct
import sys
import zlib

SS = 4  # supersampling per axis

def png(path, w, h, rgba):
    raw = b''.join(b'\x00' + bytes(rgba[y*w*4:(y+1)*w*4]) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

def render(w, h, inside):
    """inside(x, y) -> alpha 0..1 (shape coverage at a sample); y down, pixel units."""
    out = bytearray(w * h * 4)
    for py in range(h):
        for px in range(w):
            a = 0.0
            for sy in range(SS):
                for sx in range(SS):
                    a += inside(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
            a /= SS * SS
            i = (py * w + px) * 4
            out[i:i+4] = bytes((255, 255, 255, int(round(a * 255))))
    return out

def circle(cx, cy, r):
    return lambda x, y: (x-cx)**2 + (y-cy)**2 <= r*r

def ellipse(cx, cy, rx, ry, ang=0.0):
    c, s = math.cos(ang), math.sin(ang)
    def f(x, y):
        dx, dy = x-cx, y-cy
        u, v = dx*c + dy*s, -dx*s + dy*c
        return (u/rx)**2 + (v/ry)**2 <= 1
    return f

def capsule(ax, ay, bx, by, r):
    def f(x, y):
        vx, vy = bx-ax, by-ay
        t = max(0.0, min(1.0, ((x-ax)*vx + (y-ay)*vy) / (vx*vx + vy*vy)))
        return (x-ax-t*vx)**2 + (y-ay-t*vy)**2 <= r*r
    return f

def rbox(x0, y0, x1, y1, r):
    def f(x, y):
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        return x0 <= x <= x1 and y0 <= y <= y1 and qx*qx + qy*qy <= r*r
    return f

def polygon(points):
    def f(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]; x2, y2 = points[(i+1) % n]
            if (y1 > y) != (y2 > y) and x < (x2-x1) * (y-y1) / (y2-y1) + x1:
                inside = not inside
        return inside
    return f

def arc(cx, cy, r, width, a0, a1):
    """A ring band between angles a0..a1 (degrees, 0 = right, counter-clockwise on screen) with round ends."""
    ends = []
    for a in (a0, a1):
        t = math.radians(a)
        ends.append(circle(cx + r*math.cos(t), cy - r*math.sin(t), width/2))
    def f(x, y):
        d = math.hypot(x-cx, y-cy)
        ang = math.degrees(math.atan2(-(y-cy), x-cx))
        if abs(d - r) <= width/2 and a0 <= ang <= a1: return True
        return any(e(x, y) for e in ends)
    return f

def union(*fs): return lambda x, y: any(f(x, y) for f in fs)
def minus(a, *bs): return lambda x, y: a(x, y) and not any(b(x, y) for b in bs)

def rotated_rect(cx, cy, hw, hh, ang):
    c, s = math.cos(ang), math.sin(ang)
    def f(x, y):
        dx, dy = x-cx, y-cy
        u, v = dx*c + dy*s, -dx*s + dy*c
        return abs(u) <= hw and abs(v) <= hh
    return f

def make(out, name, w, h, shape, border=None):
    png(os.path.join(out, name + '.png'), w, h, render(w, h, shape))
    entry = {"name": name, "rect": [0, 0, w, h], "pivot": [0.5, 0.5]}
    if border: entry["border"] = border
    with open(os.path.join(out, name + '.sprites'), 'w') as f:
        json.dump({"sprites": [entry]}, f)
        f.write('\n')

def write_sprites(out):
    # Rounded panel: corners of radius 40, nine-sliced.
    make(out, 'set_panel', 96, 96, rbox(0, 0, 96, 96, 40), [44, 44, 44, 44])
    # Pill: both ends fully round at a height of 96 or less.
    make(out, 'set_pill', 96, 96, rbox(0, 0, 96, 96, 47.5), [47, 47, 47, 47])
    make(out, 'set_circle', 96, 96, circle(48, 48, 47.5))
    make(out, 'set_ring', 48, 48, minus(circle(24, 24, 23), circle(24, 24, 14)))

    # Two beamed notes.
    make(out, 'icon_music', 96, 96, union(
        ellipse(30, 72, 14, 10.5, math.radians(-20)), ellipse(70, 64, 14, 10.5, math.radians(-20)),
        rbox(38, 22, 46, 72, 2), rbox(78, 14, 86, 64, 2),
        polygon([(38, 22), (86, 12), (86, 28), (38, 38)])))
    # A speaker with two waves.
    make(out, 'icon_sound', 96, 96, union(
        rbox(10, 36, 30, 60, 4), polygon([(26, 36), (50, 16), (52, 16), (52, 80), (50, 80), (26, 60)]),
        arc(52, 48, 16, 8, -45, 45), arc(52, 48, 32, 8, -45, 45)))
    # A phone shaking.
    make(out, 'icon_vibrate', 96, 96, union(
        minus(rbox(30, 12, 66, 84, 9), rbox(37, 20, 59, 68, 3), circle(48, 76, 3.5)),
        capsule(20, 30, 12, 40, 3.5), capsule(12, 40, 20, 50, 3.5), capsule(20, 50, 12, 60, 3.5), capsule(12, 60, 20, 68, 3.5),
        capsule(76, 30, 84, 40, 3.5), capsule(84, 40, 76, 50, 3.5), capsule(76, 50, 84, 60, 3.5), capsule(84, 60, 76, 68, 3.5)))
    # A gear.
    teeth = [rotated_rect(48, 48, 8.5, 44, math.radians(a)) for a in range(0, 180, 45)]
    make(out, 'icon_gear', 96, 96, minus(union(circle(48, 48, 32), *teeth), circle(48, 48, 13)))
    # A close cross.
    make(out, 'icon_close', 64, 64, union(capsule(16, 16, 48, 48, 6.5), capsule(48, 16, 16, 48, 6.5)))


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    return {"$type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}

def image(sprite, color, raycast=False, sliced=False):
    c = {"$type": "Image"}
    if sprite: c["sprite"] = {"$asset": "Setting/" + sprite}
    c["color"] = list(color)
    c["raycastTarget"] = raycast
    if sliced: c["type"] = 1
    return c

def text(value, size, color, bold=True, align=4, rich=None):
    c = {"$type": "RichText" if rich else "Text", "text": value, "fontSize": size, "color": list(color),
         "alignment": align, "raycastTarget": False, "horizontalOverflow": 1, "verticalOverflow": 1}
    if bold: c["fontStyle"] = 1
    if rich: c.update(rich)
    return c

def node(name, components, children=None, active=True):
    n = {"name": name, "layer": 5}
    if not active: n["active"] = False
    n["components"] = components
    if children: n["children"] = children
    return n

BROWN = (0.42, 0.25, 0.18, 1)
SOFT_BROWN = (0.62, 0.5, 0.44, 1)
PINK = (1.0, 0.435, 0.588, 1)
MINT = (0.31, 0.812, 0.651, 1)
GREY = (0.85, 0.82, 0.8, 1)
KNOB_OFF_MARK = (0.66, 0.6, 0.57, 1)
WHITE = (1, 1, 1, 1)
CREAM = (1.0, 0.976, 0.945, 1)
CLEAR = (1, 1, 1, 0)

def switch(name):
    # The switch: a mint pill with the knob on the right when on, a grey one with the knob
    # on the left and a small ring when off.
    return node(name, [rect(pos=(150, 0), size=(150, 78)), image(None, CLEAR, raycast=True), {"$type": "Button"}], [
        node("kg_s", [rect(size=(150, 78)), image("set_pill", MINT, sliced=True)], [
            node("img_on", [rect(pos=(-38, 0), size=(10, 32)), image("set_pill", WHITE, sliced=True)]),
            node("img_yuan", [rect(pos=(36, 0), size=(64, 64)), image("set_circle", WHITE)]),
        ]),
        node("kg_ns", [rect(size=(150, 78)), image("set_pill", GREY, sliced=True)], [
            node("img_off", [rect(pos=(38, 0), size=(28, 28)), image("set_ring", KNOB_OFF_MARK)]),
            node("img_yuan", [rect(pos=(-36, 0), size=(64, 64)), image("set_circle", WHITE)]),
        ], active=False),
    ])

def row(name, y, badge, glyph_name, glyph, badge_color, label, switch_name):
    return node(name, [rect(pos=(0, y), size=(540, 118)), image("set_pill", (1.0, 0.925, 0.89, 1), sliced=True)], [
        node(badge, [rect(pos=(-200, 0), size=(86, 86)), image("set_circle", badge_color)], [
            node(glyph_name, [rect(size=(54, 54)), image(glyph, WHITE)]),
        ]),
        node("lbl_name", [rect(pos=(-44, 0), size=(180, 60)), text(label, 40, BROWN, align=3)]),
        switch(switch_name),
    ])

def anchor_rect(name, anchor):
    return node(name, [rect(anchor=anchor, pivot=anchor, size=(0, 0))])

def page():
    return node("settingView", [rect(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))], [
        # Catches the taps around the window (the page manager's mask dims the room).
        node("bg", [rect(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0)), image(None, CLEAR, raycast=True)]),
        anchor_rect("top", (0.5, 1)), anchor_rect("bottom", (0.5, 0)), anchor_rect("left", (0, 0.5)),
        anchor_rect("right", (1, 0.5)), anchor_rect("topLeft", (0, 1)), anchor_rect("topRight", (1, 1)),
        anchor_rect("bottomLeft", (0, 0)), anchor_rect("bottomRight", (1, 0)),
        node("center", [rect(pos=(0, 20), size=(640, 720))], [
            node("box_shadow", [rect(pos=(0, -48), size=(600, 600)), image("set_panel", (0.45, 0.22, 0.16, 0.22), sliced=True)]),
            node("setting_box", [rect(pos=(0, -40), size=(600, 600)), image("set_panel", CREAM, raycast=True, sliced=True)], [
                node("set_list", [rect(pos=(0, 18), size=(540, 400)), image(None, CLEAR)], [
                    row("set_bgm", 140, "img_bgm", "img_sound", "icon_music", PINK, "音乐", "btn_bgm"),
                    row("set_sound", 0, "img_sound", "img_icon", "icon_sound", (1.0, 0.69, 0.3, 1), "音效", "btn_sound"),
                    row("set_zd", -140, "img_zd", "img_icon", "icon_vibrate", (0.45, 0.66, 0.95, 1), "震动", "btn_zd"),
                ]),
                node("setting_line", [rect(pos=(0, -212), size=(500, 4)), image("set_pill", (0.93, 0.86, 0.82, 1), sliced=True)]),
                node("lbl_tip", [rect(pos=(0, -252), size=(500, 44)), text("每次切换都会自动保存", 28, SOFT_BROWN, bold=False)]),
            ]),
            node("title_shadow", [rect(pos=(0, 252), size=(380, 104)), image("set_pill", (0.6, 0.15, 0.3, 0.3), sliced=True)]),
            node("img_title_setting", [rect(pos=(0, 260), size=(380, 104)), image("set_pill", PINK, raycast=True, sliced=True)], [
                node("img_set", [rect(pos=(-80, 0), size=(58, 58)), image("icon_gear", WHITE)]),
                node("lbl_title", [rect(pos=(28, 2), size=(160, 70)),
                                   text("设置", 52, WHITE, rich={"shadowColor": [0.6, 0.15, 0.3, 0.5], "shadowOffset": [0, -4]})]),
                # The testers' door to the test panel: the title's gear itself.
                node("btn_gm", [rect(pos=(-80, 0), size=(80, 80)), image(None, CLEAR, raycast=True), {"$type": "Button"}]),
                node("btn_close", [rect(pos=(282, -6), size=(88, 88)), image("set_circle", WHITE, raycast=True), {"$type": "Button"}], [
                    node("img_close", [rect(size=(40, 40)), image("icon_close", PINK)]),
                ]),
            ]),
        ]),
    ])



def main():
    out = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "assets", "bundles", "Setting")
    os.makedirs(out, exist_ok=True)
    write_sprites(out)
    with open(os.path.join(out, "settingView.tpl"), "w", encoding="utf-8") as f:
        json.dump(page(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
