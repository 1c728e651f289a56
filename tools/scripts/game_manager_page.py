#!/usr/bin/env python3
"""Writes the testers' panel content (bundle "GameManager"): its sprites, white shapes on
transparent that the template tints, and the page template "gameManagerView" with the
element paths the panel binds.

    tools/scripts/game_manager_page.py assets

It draws with the shape helpers of the settings window's script, so both windows look
alike. Everything it writes is plain content under assets/, checked by the content builder
like any other; run it again after changing the shapes or the layout below.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from setting_page import (capsule, circle, make, minus, node, polygon, rbox, rect,  # noqa: E402
                          rotated_rect, text, union)

BUNDLE = "GameManager"
ROOT = "gameManagerView"


def write_sprites(out):
    make(out, 'gm_panel', 96, 96, rbox(0, 0, 96, 96, 40), [44, 44, 44, 44])
    make(out, 'gm_pill', 96, 96, rbox(0, 0, 96, 96, 47.5), [47, 47, 47, 47])
    make(out, 'gm_field', 64, 64, rbox(0, 0, 64, 64, 18), [22, 22, 22, 22])
    make(out, 'gm_circle', 96, 96, circle(48, 48, 47.5))
    make(out, 'gm_ring', 48, 48, minus(circle(24, 24, 23), circle(24, 24, 14)))

    # A coin: a rim around a star.
    star = [(48 + r * math.sin(math.radians(36 * i)), 50 - r * math.cos(math.radians(36 * i)))
            for i, r in zip(range(10), [24, 10] * 5)]
    make(out, 'icon_coin', 96, 96, union(minus(circle(48, 48, 44), circle(48, 48, 35)), polygon(star)))
    # A cut gem: a crown band over a pointed body.
    make(out, 'icon_diamond', 96, 96, minus(
        polygon([(10, 36), (28, 14), (68, 14), (86, 36), (48, 86)]),
        rbox(8, 33, 88, 39, 0), polygon([(34, 39), (40, 39), (50, 74), (46, 74)])))
    # A pile of three logs seen from their cut ends, each with its rings.
    def log_end(cx, cy):
        return union(minus(circle(cx, cy, 19), circle(cx, cy, 14)), minus(circle(cx, cy, 10), circle(cx, cy, 6)))
    make(out, 'icon_wood', 96, 96, union(log_end(27, 66), log_end(69, 66), log_end(48, 30)))
    # A rock with a crack.
    make(out, 'icon_stone', 96, 96, minus(
        polygon([(10, 74), (18, 44), (38, 22), (64, 24), (84, 46), (88, 74)]),
        polygon([(46, 26), (52, 26), (44, 50), (54, 62), (48, 64), (37, 50)])))
    # A flag on its pole.
    make(out, 'icon_level', 96, 96, union(
        rbox(20, 10, 29, 88, 4), polygon([(29, 14), (82, 30), (29, 50)]), rbox(12, 80, 40, 88, 4)))
    # A screen playing a video.
    make(out, 'icon_ad', 96, 96, union(
        minus(rbox(8, 16, 88, 74, 12), rbox(16, 24, 80, 66, 6)),
        polygon([(40, 31), (40, 59), (62, 45)]), rbox(32, 78, 64, 84, 3)))
    # A spanner.
    make(out, 'icon_tool', 96, 96, union(
        capsule(24, 74, 56, 42, 9),
        minus(circle(64, 32, 22), rotated_rect(74, 22, 9, 16, math.radians(45)))))
    make(out, 'icon_close', 64, 64, union(capsule(16, 16, 48, 48, 6.5), capsule(48, 16, 16, 48, 6.5)))


def image(sprite, color, raycast=False, sliced=False):
    c = {"$type": "Image"}
    if sprite: c["sprite"] = {"$asset": BUNDLE + "/" + sprite}
    c["color"] = list(color)
    c["raycastTarget"] = raycast
    if sliced: c["type"] = 1
    return c


def button():
    return {"$type": "Button"}


BROWN = (0.42, 0.25, 0.18, 1)
SOFT_BROWN = (0.62, 0.5, 0.44, 1)
PLACEHOLDER = (0.78, 0.7, 0.66, 1)
VIOLET = (0.56, 0.46, 0.92, 1)
VIOLET_SHADOW = (0.3, 0.2, 0.6, 0.3)
MINT = (0.31, 0.812, 0.651, 1)
MINT_SHADOW = (0.12, 0.45, 0.35, 0.3)
GREY = (0.85, 0.82, 0.8, 1)
KNOB_OFF_MARK = (0.66, 0.6, 0.57, 1)
ROW = (1.0, 0.925, 0.89, 1)
RIM = (0.93, 0.84, 0.8, 1)
WHITE = (1, 1, 1, 1)
CREAM = (1.0, 0.976, 0.945, 1)
CLEAR = (1, 1, 1, 0)

LIST = "center/setting_box/set_list/"


def field(row_name, field_name, x, width, hint):
    """The box: a rim (the button of the Part's layout), over it the input field, its white
    face, the placeholder and the typed text."""
    path = LIST + row_name + "/btn_bgm/" + field_name
    return node("btn_bgm", [rect(pos=(x, 0), size=(width, 74)), image("gm_field", RIM, sliced=True), button()], [
        node(field_name, [rect(size=(width, 74)), image(None, CLEAR, raycast=True),
                          {"$type": "InputField", "transition": 0, "contentType": 1, "characterLimit": 10,
                           "textComponent": {"$ref": path + "/Text", "component": "Text"},
                           "placeholder": {"$ref": path + "/Placeholder", "component": "Text"}}], [
            node("img_field", [rect(size=(width - 8, 66)), image("gm_field", WHITE, sliced=True)]),
            node("Placeholder", [rect(size=(width - 36, 60)), text(hint, 30, PLACEHOLDER, bold=False, align=3)]),
            node("Text", [rect(size=(width - 36, 60)), text("", 36, BROWN, align=3)]),
        ]),
    ])


def badge(glyph, colour):
    return node("img_bgm", [rect(pos=(-222, 0), size=(74, 74)), image("gm_circle", colour)], [
        node("img_icon", [rect(size=(46, 46)), image(glyph, WHITE)]),
    ])


def label(value):
    return node("lbl_name", [rect(pos=(-110, 0), size=(130, 60)), text(value, 36, BROWN, align=3)])


def amount_row(name, y, glyph, colour, title, field_name):
    return node(name, [rect(pos=(0, y), size=(540, 94)), image("gm_pill", ROW, sliced=True)], [
        badge(glyph, colour), label(title), field(name, field_name, 128, 244, "输入数量"),
    ])


def switch(name):
    # As in the settings window: a mint pill with the knob on the right when on, a grey one
    # with the knob on the left and a small ring when off.
    return node(name, [rect(pos=(168, 0), size=(150, 78)), image(None, CLEAR, raycast=True), button()], [
        node("kg_s", [rect(size=(150, 78)), image("gm_pill", MINT, sliced=True)], [
            node("img_on", [rect(pos=(-38, 0), size=(10, 32)), image("gm_pill", WHITE, sliced=True)]),
            node("img_yuan", [rect(pos=(36, 0), size=(64, 64)), image("gm_circle", WHITE)]),
        ]),
        node("kg_ns", [rect(size=(150, 78)), image("gm_pill", GREY, sliced=True)], [
            node("img_off", [rect(pos=(38, 0), size=(28, 28)), image("gm_ring", KNOB_OFF_MARK)]),
            node("img_yuan", [rect(pos=(-36, 0), size=(64, 64)), image("gm_circle", WHITE)]),
        ], active=False),
    ])


def pill_button(name, pos, size, caption):
    return [
        node(name + "_shadow", [rect(pos=(pos[0], pos[1] - 6), size=size), image("gm_pill", MINT_SHADOW, sliced=True)]),
        node(name, [rect(pos=pos, size=size), image("gm_pill", MINT, raycast=True, sliced=True), button()], [
            node("Text", [rect(size=(size[0] - 24, size[1] - 12)),
                          text(caption, 34, WHITE, rich={"shadowColor": [0.12, 0.45, 0.35, 0.5],
                                                         "shadowOffset": [0, -3]})]),
        ]),
    ]


def anchor_rect(name, anchor):
    return node(name, [rect(anchor=anchor, pivot=anchor, size=(0, 0))])


def page():
    rows = [
        amount_row("set_coins", 350, "icon_coin", (1.0, 0.74, 0.2, 1), "金币", "InputFieldCoins"),
        amount_row("set_diamond", 240, "icon_diamond", (0.36, 0.68, 1.0, 1), "钻石", "InputFieldDiamond"),
        amount_row("set_wood", 130, "icon_wood", (0.74, 0.5, 0.3, 1), "木材", "InputFieldWood"),
        amount_row("set_stone", 20, "icon_stone", (0.58, 0.6, 0.68, 1), "石头", "InputFieldStone"),
        node("set_level", [rect(pos=(0, -220), size=(540, 94)), image("gm_pill", ROW, sliced=True)], [
            badge("icon_level", (1.0, 0.435, 0.588, 1)), label("关卡"),
            field("set_level", "InputFieldLevel", 44, 150, "关卡号"),
        ]),
        node("set_ad", [rect(pos=(0, -330), size=(540, 94)), image("gm_pill", ROW, sliced=True)], [
            badge("icon_ad", (1.0, 0.6, 0.3, 1)), label("广告"), switch("btn_ad"),
        ]),
    ]
    box = [
        node("set_list", [rect(size=(540, 900)), image(None, CLEAR)], rows),
        *pill_button("btn_account_up", (0, -86), (400, 88), "添加以上数量"),
        node("setting_line", [rect(pos=(0, -152), size=(500, 4)), image("gm_pill", RIM, sliced=True)]),
        # Beside the level box, over the level row.
        *pill_button("btn_level_up", (192, -220), (124, 74), "前往"),
        node("lbl_tip", [rect(pos=(0, -414), size=(520, 44)),
                         text("负数为扣除 · 每次改动都会立即保存", 26, SOFT_BROWN, bold=False)]),
    ]
    return node(ROOT, [rect(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0))], [
        # Catches the taps around the window (the page manager's mask dims what is behind).
        node("bg", [rect(anchor=(0, 0), anchor_max=(1, 1), size=(0, 0)), image(None, CLEAR, raycast=True)]),
        anchor_rect("top", (0.5, 1)), anchor_rect("bottom", (0.5, 0)), anchor_rect("left", (0, 0.5)),
        anchor_rect("right", (1, 0.5)), anchor_rect("topLeft", (0, 1)), anchor_rect("topRight", (1, 1)),
        anchor_rect("bottomLeft", (0, 0)), anchor_rect("bottomRight", (1, 0)),
        node("center", [rect(pos=(0, 0), size=(640, 1060))], [
            node("box_shadow", [rect(pos=(0, -38), size=(600, 940)), image("gm_panel", (0.3, 0.2, 0.5, 0.22), sliced=True)]),
            node("setting_box", [rect(pos=(0, -30), size=(600, 940)), image("gm_panel", CREAM, raycast=True, sliced=True)], box),
            node("title_shadow", [rect(pos=(0, 432), size=(420, 104)), image("gm_pill", VIOLET_SHADOW, sliced=True)]),
            node("img_title_setting", [rect(pos=(0, 440), size=(420, 104)), image("gm_pill", VIOLET, raycast=True, sliced=True)], [
                node("img_set", [rect(pos=(-118, 0), size=(56, 56)), image("icon_tool", WHITE)]),
                node("lbl_title", [rect(pos=(28, 2), size=(220, 70)),
                                   text("测试面板", 48, WHITE, rich={"shadowColor": [0.3, 0.2, 0.6, 0.5], "shadowOffset": [0, -4]})]),
                node("btn_close", [rect(pos=(300, -6), size=(88, 88)), image("gm_circle", WHITE, raycast=True), button()], [
                    node("img_close", [rect(size=(40, 40)), image("icon_close", VIOLET)]),
                ]),
            ]),
        ]),
    ])


def main():
    out = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "assets", "bundles", BUNDLE)
    os.makedirs(out, exist_ok=True)
    write_sprites(out)
    with open(os.path.join(out, ROOT + ".tpl"), "w", encoding="utf-8") as f:
        json.dump(page(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
