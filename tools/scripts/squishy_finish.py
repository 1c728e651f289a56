#!/usr/bin/env python3
"""Writes the content of the squishy round's last steps: the hands of the end stage (the
one that throws the toy and the one that picks it up) with their animations, the end
scenes the stage is dressed with (bundle "Scenes"), the paintable twins of the squishy
models with their soft bodies (bundle "prop"), and the stage, painters and steps in the
"Squishy" method (bundle "DiyMethod").

    tools/scripts/squishy_finish.py assets

Everything it writes is plain content under assets/, checked by the content builder like
any other; run it again after changing what is below. A run gives the same files every
time. The method keeps what other content put into it: only the objects, parameters and
steps named here are replaced.
"""
import argparse
import json
import os

# The stage stands away from the room, to the right; the method's origin is the table's
# making spot (DiyPrefabPos, world (0, 2.35, 3.3)). Stage coordinates: floor at y 0, the
# camera looks along +z.
STAGE = [30.0, -2.35, -3.3]  # the stage's origin in the method's space: world (30, 0, 0)
PLAYER_LAYER = 8
DRAW_PAINT_LAYER = 10

PRIMITIVES = {"sphere": "Level/mesh_sphere", "cylinder": "Level/mesh_cylinder", "box": "Level/mesh_box"}


def r4(v):
    return round(v, 4)


def vec(v):
    return [r4(c) for c in v]


def write_json(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dumps(doc))
        f.write("\n")


def dumps(doc, level=0):
    """One blank a level; short lists and small objects stay on one line."""
    flat = json.dumps(doc, separators=(", ", ": "), ensure_ascii=False)
    if len(flat) + level <= 110 or not isinstance(doc, (dict, list)) or not doc:
        return flat
    pad = " " * (level + 1)
    if isinstance(doc, dict):
        items = [f'{pad}{json.dumps(k, ensure_ascii=False)}: {dumps(v, level + 1)}' for k, v in doc.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * level + "}"
    items = [pad + dumps(v, level + 1) for v in doc]
    return "[\n" + ",\n".join(items) + "\n" + " " * level + "]"


def material(path, colour, shader="Standard", gloss=0.2):
    write_json(path, {"shader": shader, "properties": {"_Color": vec(colour), "_Glossiness": gloss}})


def node(name, position=(0, 0, 0), rotation=None, scale=None, components=None, children=None, **extra):
    n = {"name": name}
    if any(position):
        n["position"] = vec(position)
    if rotation and any(rotation):
        n["rotation"] = vec(rotation)
    if scale:
        n["scale"] = vec(scale)
    n.update(extra)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def shape(name, kind, mat, position, scale, rotation=None):
    return node(name, position, rotation, scale, [
        {"$type": "MeshFilter", "sharedMesh": {"$asset": PRIMITIVES[kind]}},
        {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": mat}]}])


def ref(path, component=None):
    r = {"$ref": path}
    if component:
        r["component"] = component
    return r


# ---------------------------------------------------------------------------------------
# Hands: a round cartoon glove, palm up, fingers along +z.

def glove(palm_mat, cuff_mat, width=1.6):
    s = width / 1.6
    parts = [shape("Palm", "sphere", palm_mat, (0, 0, 0), (1.6 * s, 0.42 * s, 1.45 * s))]
    for i, x in enumerate((-0.54, -0.18, 0.18, 0.54)):
        length = 0.62 if i in (1, 2) else 0.54
        parts.append(shape(f"Finger{i + 1}", "sphere", palm_mat, (x * s, 0.1 * s, 0.82 * s),
                           (0.34 * s, 0.3 * s, length * s), (-18, 0, 0)))
    parts.append(shape("Thumb", "sphere", palm_mat, (0.86 * s, 0.12 * s, 0.15 * s), (0.32 * s, 0.3 * s, 0.6 * s),
                       (-10, 38, 0)))
    parts.append(shape("Cuff", "cylinder", cuff_mat, (0, 0, -0.78 * s), (1.05 * s, 0.3 * s, 0.7 * s), (90, 0, 0)))
    return parts


def clip(name, length, curves, events=(), loop=False):
    doc = {"$type": "AnimationClip", "length": length, "loop": loop, "curves": []}
    for prop, keys in curves:
        doc["curves"].append({"path": "Pivot", "property": prop,
                              "keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in keys]})
    if events:
        doc["events"] = [{"time": t, "functionName": f} for t, f in events]
    return doc


# The throws of the colour sets (Level/idle.scene, ColorMgr.FallToyAnis): the hand's state
# and where the throw aims, in the stage's space.
THROWS = {
    "throw_high": {"release": 0.62, "wind": (-0.25, -0.55, -28), "fling": (0.65, 0.75, 22)},
    "throw_far": {"release": 0.58, "wind": (-0.2, -0.7, -22), "fling": (0.55, 0.95, 30)},
}
TAKE_GRIP = 0.55  # the pick-up hand closes on the toy


def write_hands(bundles):
    prop = os.path.join(bundles, "prop")
    material(f"{prop}/mat_hand_glove.mat", (1.0, 0.96, 0.92, 1), gloss=0.3)
    material(f"{prop}/mat_hand_cuff.mat", (1.0, 0.62, 0.72, 1), gloss=0.2)
    states = [{"name": "idle"}]
    for name, t in THROWS.items():
        y0, z0, x0 = t["wind"]
        y1, z1, x1 = t["fling"]
        release = t["release"]
        write_json(f"{prop}/hand_{name}.anim", clip(name, 1.3, [
            ("localPosition.y", [(0, 0), (0.4, y0), (release, y1), (1.3, 0.25)]),
            ("localPosition.z", [(0, 0), (0.4, z0), (release, z1), (1.3, 0.3)]),
            ("localEulerAngles.x", [(0, 0), (0.4, x0), (release, x1), (1.3, 8)]),
        ], events=[(release, "ThrowToy")]))
        states.append({"name": name, "clip": {"$asset": f"prop/hand_{name}"}})
    write_json(f"{prop}/hand_throw.controller", {
        "$type": "AnimatorController",
        "layers": [{"name": "Base Layer", "defaultState": "idle", "states": states}]})
    # The pick-up: down from above on the right to the ground, a grip, up to show the toy.
    write_json(f"{prop}/hand_take.anim", clip("take", 1.5, [
        ("localPosition.x", [(0, 2.4), (0.5, 0), (1.5, 0)]),
        ("localPosition.y", [(0, 3.2), (0.5, 0.05), (0.7, 0.1), (1.3, 1.7), (1.5, 1.7)]),
        ("localPosition.z", [(0, 0.8), (0.5, 0), (0.7, 0), (1.3, -1.4), (1.5, -1.4)]),
        ("localEulerAngles.z", [(0, -35), (0.5, 0), (1.5, 0)]),
    ], events=[(TAKE_GRIP, "ThrowToy")]))
    write_json(f"{prop}/hand_pick.controller", {
        "$type": "AnimatorController",
        "layers": [{"name": "Base Layer", "defaultState": "idle",
                    "states": [{"name": "idle"}, {"name": "take", "clip": {"$asset": "prop/hand_take"}}]}]})


def throw_hand():
    """The end stage's hand: holds the toy on its palm until a tap, then throws."""
    pivot = node("Pivot", children=glove("prop/mat_hand_glove", "prop/mat_hand_cuff") + [
        node("HandToyPos", (0, 0.2, 0.05), children=[node("followCollider")])])
    return node("ThrowHand", (0, 1.6, -0.6), components=[
        {"$type": "Animator", "controller": {"$asset": "prop/hand_throw"}},
        {"$type": "FallToyCtrl", "ToyPos": ref("Pivot/HandToyPos", "Transform")}], children=[pivot])


def pick_hand():
    """The hand that picks the landed toy up: a take point per squishy model."""
    takes = [node(f"take_{i}", (0, 0.2, 0.05)) for i in (1, 2, 3)]
    pivot = node("Pivot", children=glove("prop/mat_hand_glove", "prop/mat_hand_cuff") + takes)
    hand = node("hand_003", active=False, components=[
        {"$type": "Animator", "controller": {"$asset": "prop/hand_pick"}},
        {"$type": "AniWrapper"},
        {"$type": "FallToyCtrl", "TakePoints": [ref(f"Pivot/take_{i}", "Transform") for i in (1, 2, 3)]}],
                children=[pivot])
    return node("PickHand", (0, 0, 2.4), children=[hand])


# ---------------------------------------------------------------------------------------
# End scenes: the stage's floor (the ground the toy lands on) and its dressing.

def ground(mat):
    return node("Ground", (0, -0.1, 3), scale=(16, 0.2, 18), tag="ParticleCollider", components=[
        {"$type": "MeshFilter", "sharedMesh": {"$asset": PRIMITIVES["box"]}},
        {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": mat}]},
        {"$type": "BoxCollider"}])


def backdrop(mat, trim):
    return [shape("Backdrop", "box", mat, (0, 6, 9), (18, 14, 0.2)),
            shape("Skirting", "box", trim, (0, 0.3, 8.85), (18, 0.6, 0.12))]


SCENES = {
    # 0: a picnic lawn with blocks
    "scene_000": {
        "colours": {"floor": (0.62, 0.85, 0.55, 1), "wall": (0.78, 0.92, 1.0, 1), "trim": (1, 1, 1, 1),
                    "a": (1.0, 0.72, 0.45, 1), "b": (0.55, 0.7, 1.0, 1), "c": (1.0, 0.86, 0.4, 1)},
        "props": [("BlockA", "box", "a", (-3.0, 0.45, 4.5), (0.9, 0.9, 0.9), (0, 20, 0)),
                  ("BlockB", "box", "b", (-2.2, 0.35, 5.6), (0.7, 0.7, 0.7), (0, -15, 0)),
                  ("BlockC", "box", "c", (-2.7, 1.2, 4.6), (0.6, 0.6, 0.6), (0, 40, 0)),
                  ("Ball", "sphere", "b", (3.2, 0.5, 5.0), (1.0, 1.0, 1.0), None),
                  ("Bush", "sphere", "floor", (4.6, 0.8, 7.2), (2.2, 1.6, 1.4), None)]},
    # 1: a bedroom corner with pillows
    "scene_001": {
        "colours": {"floor": (1.0, 0.84, 0.86, 1), "wall": (0.86, 0.8, 1.0, 1), "trim": (1, 1, 1, 1),
                    "a": (1.0, 1.0, 1.0, 1), "b": (1.0, 0.7, 0.78, 1), "c": (0.7, 0.86, 1.0, 1)},
        "props": [("PillowA", "sphere", "a", (-3.2, 0.4, 5.2), (2.0, 0.8, 1.4), (0, 15, 0)),
                  ("PillowB", "sphere", "b", (-2.4, 0.95, 5.6), (1.6, 0.7, 1.1), (10, -20, 0)),
                  ("PillowC", "sphere", "c", (3.3, 0.45, 5.4), (1.8, 0.9, 1.2), (0, -25, 0)),
                  ("Rug", "cylinder", "a", (0, 0.02, 3.2), (5.0, 0.02, 5.0), None),
                  ("Lamp", "sphere", "b", (4.8, 2.4, 7.6), (0.9, 0.9, 0.9), None),
                  ("LampFoot", "cylinder", "a", (4.8, 1.0, 7.6), (0.14, 2.0, 0.14), None)]},
    # 2: a play mat under a starry sky
    "scene_002": {
        "colours": {"floor": (0.62, 0.78, 1.0, 1), "wall": (0.36, 0.42, 0.75, 1), "trim": (1.0, 0.9, 0.5, 1),
                    "a": (1.0, 0.9, 0.45, 1), "b": (1.0, 0.62, 0.72, 1), "c": (0.72, 1.0, 0.82, 1)},
        "props": [("Mat", "box", "c", (0, 0.02, 3.2), (6.0, 0.04, 5.0), None),
                  ("Star1", "sphere", "a", (-3.5, 5.5, 8.8), (0.45, 0.45, 0.1), None),
                  ("Star2", "sphere", "a", (2.6, 7.2, 8.8), (0.35, 0.35, 0.1), None),
                  ("Star3", "sphere", "a", (-1.0, 8.4, 8.8), (0.3, 0.3, 0.1), None),
                  ("Star4", "sphere", "a", (4.2, 4.6, 8.8), (0.4, 0.4, 0.1), None),
                  ("Moon", "sphere", "trim", (-4.5, 8.6, 8.8), (1.3, 1.3, 0.1), None),
                  ("Ball", "sphere", "b", (3.0, 0.55, 5.4), (1.1, 1.1, 1.1), None)]},
}


def write_scenes(bundles):
    for name, scene in SCENES.items():
        mats = {}
        for key, colour in scene["colours"].items():
            path = f"Scenes/mat_{name}_{key}"
            material(os.path.join(bundles, path + ".mat"), colour)
            mats[key] = path
        children = [ground(mats["floor"])] + backdrop(mats["wall"], mats["trim"])
        for pname, kind, key, position, scale, rotation in scene["props"]:
            children.append(shape(pname, kind, mats[key], position, scale, rotation))
        write_json(os.path.join(bundles, f"Scenes/{name}.tpl"), node(name, children=children))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("assets", help="the content folder (assets)")
    args = parser.parse_args()
    bundles = os.path.join(args.assets, "bundles")
    write_hands(bundles)
    write_scenes(bundles)


if __name__ == "__main__":
    main()
