#!/usr/bin/env python3
"""Writes the idle world screen's page (bundle "Level", "idoView") and the pulse of its
making button.

    tools/scripts/ido_view.py assets

The page stands over the idle world: at the top left the settings button and the button
back to making, at the top right the gold, wood and stone; the idle world's guides (the
first box to tap, a worker to slide up out of the list) in its guide group. Nothing near
the bottom takes touches, so the world list there keeps them.
"""
import argparse
import json
import os

UI_LAYER = 5
BROWN = [0.42, 0.25, 0.18, 1]
OUTLINE = [0.42, 0.247, 0.18, 0.85]
# Where the first-box guide points: the free box beside the path (cell 7, 6) as the idle
# camera first shows it, in pixels from the page's centre.
BOX_GUIDE_AT = [-125, -8]


def rect(anchor, position, size, pivot=(0.5, 0.5)):
    return {"$type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch():
    return {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def node(name, components, children=None, active=True):
    n = {"name": name, "layer": UI_LAYER, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def image(sprite, colour=(1, 1, 1, 1), raycast=False, sliced=False):
    c = {"$type": "Image", "sprite": {"$asset": sprite}, "color": list(colour), "raycastTarget": raycast}
    if sliced:
        c["type"] = 1
    return c


def text(value, size, colour=BROWN, kind="Text", align=4):
    c = {"$type": kind, "text": value, "fontSize": size, "color": list(colour), "alignment": align,
         "raycastTarget": False, "horizontalOverflow": 1, "verticalOverflow": 1, "fontStyle": 1}
    if kind == "RichText":
        c.update({"outlineColor": [1, 1, 1, 0], "outlineWidth": 0})
    return c


def round_button(name, position, colour, icon, icon_colour, extra=(), children=()):
    shadow = node(name + "_shadow", [rect((0, 1), (position[0], position[1] - 7), (104, 104)),
                                     image("Level/ui_round", (0.45, 0.22, 0.16, 0.2), sliced=True)])
    button = node(name, [rect((0, 1), position, (104, 104)), image("Level/ui_round", colour, True, True),
                         {"$type": "Button"}, *extra],
                  [node("img_" + name.split("_")[-1], [rect((0.5, 0.5), (0, 0), (62, 62)), image(icon, icon_colour)]),
                   *children])
    return shadow, button


def material_pill(name, position, icon_name, icon_sprite, label_name, kind):
    return node(name, [rect((1, 1), position, (150, 64)), image("Level/ui_round", (1, 1, 1, 0.95), sliced=True)],
                [node(icon_name, [rect((0.5, 0.5), (-46, 0), (50, 50)), image(icon_sprite)]),
                 node(label_name, [rect((0.5, 0.5), (20, 0), (96, 56)), text("0", 34, kind=kind)])])


def hint(value, position=(0, 110)):
    return node("lbl_hint", [rect((0.5, 0.5), position, (460, 60)),
                             {**text(value, 34, (1, 1, 1, 1), "RichText"), "outlineColor": OUTLINE, "outlineWidth": 3}])


def hand(position=(30, -40), rotation=None):
    n = node("img_hand", [rect((0.5, 0.5), position, (128, 128)), image("Level/icon_hand")])
    if rotation is not None:
        n["rotation"] = [0, 0, rotation]
    return n


def page():
    set_shadow, btn_set = round_button("btn_set", (80, -80), (1, 1, 1, 1), "Level/icon_gear", (0.753, 0.518, 0.4, 1))
    diy_shadow, btn_diy = round_button(
        "btn_diy", (200, -80), (1.0, 0.435, 0.588, 1), "Level/icon_star", (1, 1, 1, 1),
        extra=[{"$type": "Animator", "controller": {"$asset": "Level/ido_diy_pulse"}}],
        children=[node("lbl_diy", [rect((0.5, 0), (0, -26), (140, 40)),
                                   {**text("去制作", 26, (1, 1, 1, 1), "RichText"), "outlineColor": OUTLINE,
                                    "outlineWidth": 3}])])
    topleft = node("topleft", [rect((0, 1), (0, 0), (300, 220), (0, 1))], [set_shadow, btn_set, diy_shadow, btn_diy])
    gold = node("gold_bg", [rect((1, 1), (-90, -80), (150, 64)), image("Level/ui_round", (1, 1, 1, 0.95), sliced=True)],
                [node("img_box", [rect((0.5, 0.5), (-46, 0), (50, 50)), image("Level/icon_coin")]),
                 node("lbl_gold", [rect((0.5, 0.5), (20, 0), (96, 56)), text("0", 34)])])
    wood = material_pill("gold_material_01", (-250, -80), "img_wood", "Customer/material_01", "lbl_wood", "RichText")
    stone = material_pill("gold_material_02", (-410, -80), "img_stone", "Customer/material_02", "lbl_stone",
                          "RichText")
    topright = node("topright", [rect((1, 1), (0, 0), (500, 220), (1, 1))], [gold, wood, stone])

    box_guide = node("tu_click_box", [rect((0.5, 0.5), BOX_GUIDE_AT, (200, 200))],
                     [hand(), hint("点一点宝箱", (10, -150))], active=False)
    slide_guide = node("tu_slide_up", [rect((0.5, 0), (0, 300), (200, 200))],
                       [node("img_arrow", [rect((0.5, 0.5), (-70, 10), (70, 70)), image("Level/icon_arrow")],
                             None) | {"rotation": [0, 0, 90]},
                        hand((20, -70)), hint("把小玩具拖到空地上")], active=False)
    tutorial = node("tutorial", [stretch(), {"$type": "GameTutorialGroup", "tutorials": [
        {"$type": "GameTutorialItem", "gameObject": {"$ref": "tutorial/tu_click_box"}, "TutorialType": "idoClickBox",
         "DefHideType": 1, "DefWaitDuration": 3},
        {"$type": "GameTutorialItem", "gameObject": {"$ref": "tutorial/tu_slide_up"}, "TutorialType": "idoSledeUp",
         "DefHideType": 3, "DefWaitDuration": 5},
    ]}], [box_guide, slide_guide])

    empty = lambda name, anchor: node(name, [rect(anchor, (0, 0), (0, 0))])
    return {
        "name": "idoView", "layer": UI_LAYER,
        "components": [stretch()],
        "children": [topleft, topright, empty("left", (0, 0.5)), empty("top", (0.5, 1)), empty("center", (0.5, 0.5)),
                     empty("bottom", (0.5, 0)), empty("right", (1, 0.5)), empty("bottomleft", (0, 0)),
                     empty("bottomright", (1, 0)), empty("win_point", (0.5, 0.5)), tutorial],
    }


def pulse(level):
    clip = {"$type": "AnimationClip", "length": 1.2, "loop": True, "curves": []}
    for axis in ("x", "y"):
        clip["curves"].append({"path": "", "property": f"localScale.{axis}", "keys": [
            {"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in ((0, 1), (0.6, 1.12), (1.2, 1))]})
    write(os.path.join(level, "ido_diy_pulse_clip.anim"), clip)
    write(os.path.join(level, "ido_diy_pulse.controller"), {
        "$type": "AnimatorController",
        "layers": [{"name": "Base Layer", "defaultState": "pulse",
                    "states": [{"name": "pulse", "clip": {"$asset": "Level/ido_diy_pulse_clip"}}]}]})


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("assets")
    args = parser.parse_args()
    level = os.path.join(args.assets, "bundles", "Level")
    write(os.path.join(level, "idoView.tpl"), page())
    pulse(level)


if __name__ == "__main__":
    main()
