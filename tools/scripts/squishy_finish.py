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
    # Seen from the camera the hand reaches in from the right, fingers to the left; its
    # holder keeps the stage's axes for the animations.
    return [node("Glove", rotation=(0, -90, 0), children=parts)]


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
        ("localPosition.y", [(0, 3.2), (0.5, 0.05), (0.7, 0.1), (1.3, 1.4), (1.5, 1.4)]),
        ("localPosition.z", [(0, 0.8), (0.5, 0), (0.7, 0), (1.3, -0.6), (1.5, -0.6)]),
        ("localEulerAngles.z", [(0, -35), (0.5, 0), (1.5, 0)]),
    ], events=[(TAKE_GRIP, "ThrowToy")]))
    write_json(f"{prop}/hand_pick.controller", {
        "$type": "AnimatorController",
        "layers": [{"name": "Base Layer", "defaultState": "idle",
                    "states": [{"name": "idle"}, {"name": "take", "clip": {"$asset": "prop/hand_take"}}]}]})


def throw_hand(at):
    """The end stage's hand: holds the toy on its palm until a tap, then throws. `at` is its
    path in the template (references are written from the template's root)."""
    pivot = node("Pivot", children=glove("prop/mat_hand_glove", "prop/mat_hand_cuff") + [
        node("HandToyPos", (0, 0.2, 0.05), children=[node("followCollider")])])
    return node("ThrowHand", (0, 1.6, -0.6), components=[
        {"$type": "Animator", "controller": {"$asset": "prop/hand_throw"}},
        {"$type": "FallToyCtrl", "ToyPos": ref(at + "/Pivot/HandToyPos", "Transform")}], children=[pivot])


def pick_hand(at):
    """The hand that picks the landed toy up: a take point per squishy model."""
    takes = [node(f"take_{i}", (0, 0.2, 0.05)) for i in (1, 2, 3)]
    pivot = node("Pivot", children=glove("prop/mat_hand_glove", "prop/mat_hand_cuff") + takes)
    hand = node("hand_003", active=False, components=[
        {"$type": "Animator", "controller": {"$asset": "prop/hand_pick"}},
        {"$type": "AniWrapper"},
        {"$type": "FallToyCtrl",
         "TakePoints": [ref(f"{at}/hand_003/Pivot/take_{i}", "Transform") for i in (1, 2, 3)]}],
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


# ---------------------------------------------------------------------------------------
# Paintable twins of the squishy models ("prop/toy_colour_NNN"): the model's shapes with
# their own places on one picture (the photo of the made toy: the body over most of it, the
# small parts in a strip along the bottom, which the idle world's toy keeps under its
# feet), a camera point per part the player paints, and the soft body the end scene throws.

TWIN_TEXTURE = 256
BODY_ISLAND = (0.0, 0.07, 1.0, 1.0)


def part_island(sub_mesh):
    if sub_mesh == 0:
        return BODY_ISLAND
    x = (sub_mesh - 1) * 0.2
    return (x, 0.0, x + 0.2, BODY_ISLAND[1])


def split(rect, count, first_share=0.7):
    """The shapes of one part share its island: the body's first takes the top, the rest the
    bottom side by side; a small part's shapes sit side by side. Islands touch, so the photo
    has no unpainted seams."""
    u0, v0, u1, v1 = rect
    if count == 1:
        return [rect]
    if rect == BODY_ISLAND:
        top = v0 + (v1 - v0) * (1 - first_share)
        rest = [(u0 + (u1 - u0) * i / (count - 1), v0, u0 + (u1 - u0) * (i + 1) / (count - 1), top)
                for i in range(count - 1)]
        return [(u0, top, u1, v1)] + rest
    return [(u0 + (u1 - u0) * i / count, v0, u0 + (u1 - u0) * (i + 1) / count, v1) for i in range(count)]


def twin_mesh(source):
    shapes = source["shapes"]
    by_part = {}
    for index, one in enumerate(shapes):
        by_part.setdefault(one.get("submesh", 0), []).append(index)
    out = [dict(one) for one in shapes]
    for part, indices in by_part.items():
        for index, rect in zip(indices, split(part_island(part), len(indices))):
            out[index]["uvRect"] = vec(rect)
    return {"shapes": out}


# The view of a part the player paints, in the twin's space (the toy stands at its origin
# and faces -z, the camera's side), above the colour list.
PART_VIEW = {"position": (0.25, 3.0, -6.2), "rotation": (18, 0, 0), "fieldOfView": 45}  # the method's own view


def soap_colour(bundles):
    """The soap's colour: the first colour of the making room's general colour set."""
    with open(os.path.join(bundles, "Level/idle.scene")) as f:
        scene = json.load(f)

    def find(nodes):
        for n in nodes:
            for c in n.get("components", []):
                if c.get("$type") == "ColorMgr":
                    return c["m_lstColors1"][0]
            found = find(n.get("children", []))
            if found:
                return found
        return None
    return find(scene["roots"])


def write_twins(bundles):
    prop = os.path.join(bundles, "prop")
    soap = soap_colour(bundles)
    material(f"{prop}/mat_twin_part.mat", (1, 1, 1, 1), gloss=0.25)
    number = 1
    while os.path.exists(f"{prop}/toy_{number:03d}.tpl"):
        with open(f"{prop}/toy_{number:03d}.tpl") as f:
            model = json.load(f)
        renderer = next(c for c in model["components"] if c["$type"] == "MeshRenderer")
        presets = next((c for c in model["components"] if c["$type"] == "ToyColorInfo"), {"MatColors": []})
        parts = len(renderer["sharedMaterials"])
        preset = {p["matIndex"] for p in presets["MatColors"]}
        painted = [k for k in range(parts) if k not in preset]
        with open(f"{prop}/mesh_toy_{number:03d}.mesh") as f:
            write_json(f"{prop}/mesh_toy_colour_{number:03d}.mesh", twin_mesh(json.load(f)))
        mesh = {"$asset": f"prop/mesh_toy_colour_{number:03d}"}
        textures = [{"$type": "PaintableTexture", "slot": k, "group": k, "width": TWIN_TEXTURE, "height": TWIN_TEXTURE}
                    for k in range(parts)]
        for k in painted:  # the parts the player paints start in the soap's colour, as the model left them
            textures[k]["startColor"] = soap
        body = node("Softbody", layer=DRAW_PAINT_LAYER, scale=(1.01, 1.01, 1.01), components=[
            {"$type": "MeshFilter", "sharedMesh": mesh},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_twin_part"}] * parts},
            {"$type": "MeshCollider", "sharedMesh": mesh}] + textures + [
            {"$type": "SoftBody", "enabled": False, "particleSpacing": 0.16, "clusterRadius": 2.5,
             "stiffness": 0.6, "linearDeformation": 0.6, "mass": 1.2, "damping": 1.5},
            {"$type": "ParticleAttachment", "enabled": False}],
                    children=[node("Trigger", (0, 0.6, 0), components=[
                        {"$type": "SphereCollider", "radius": 0.8, "isTrigger": True},
                        {"$type": "Rigidbody", "isKinematic": True},
                        {"$type": "TriggerGround"}])])
        solver = node("Solver", components=[
            {"$type": "ParticleSolver", "collisionLayers": 1, "iterations": 3},
            {"$type": "SolverFixedUpdater"}], children=[body])
        # Parts with a preset come first (filled at once, so the toy shows its eyes and
        # cheeks while the player paints); child k is the camera point of the k-th part in
        # that order.
        order = [k for k in range(parts) if k not in painted] + painted
        cameras = [node(f"cam_{k}", PART_VIEW["position"], PART_VIEW["rotation"], components=[
            {"$type": "VirtualCamera", "priority": 10,
             "lens": {"fieldOfView": PART_VIEW["fieldOfView"], "nearClipPlane": 0.3, "farClipPlane": 120}}])
                   for k in range(len(order))]
        write_json(f"{prop}/toy_colour_{number:03d}.tpl", node(
            f"toy_colour_{number:03d}", components=[{"$type": "ColorSortCtrl", "MatSortList": order}],
            children=cameras + [solver]))
        number += 1


# ---------------------------------------------------------------------------------------
# The method: the painters, the pen and its drag surface, the drawing component, the views
# and the end stage, and the steps after the soap: part colouring, free drawing, the end
# scene, the pick-up and the saving, then the win effect and the result.

def pen():
    """A crayon lying along its up axis, tip at its origin, leaning towards the camera and
    to the right so that its body shows."""
    return node("ColourPen", (0.55, 0.7, -0.9), (-71.7, 0, -20.5), active=False, components=[
        {"$type": "ProjectToSurface", "projMask": 1 << DRAW_PAINT_LAYER, "projDistance": 3, "isUpNormal": False}],
                children=[node("pen_001", children=[
                    node("qv", (0, 0.06, 0), scale=(0.1, 0.14, 0.1), components=[
                        {"$type": "MeshFilter", "sharedMesh": {"$asset": PRIMITIVES["sphere"]}},
                        {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_pen_nib"}]}]),
                    shape("Body", "cylinder", "prop/mat_pen_body", (0, 0.6, 0), (0.14, 0.5, 0.14)),
                    shape("Band", "cylinder", "prop/mat_hand_cuff", (0, 0.95, 0), (0.15, 0.05, 0.15))])])


def method_children():
    stage = node("EndStage", STAGE, children=[
        node("ThrowPos"),
        throw_hand("EndStage/ThrowHand"),
        pick_hand("EndStage/PickHand"),
        node("vcam_end", (0, 2.9, -5.4), (12, 0, 0), components=[
            {"$type": "VirtualCamera", "priority": 10,
             "lens": {"fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 120}}]),
        node("vcam_pick", (0, 2.4, -4.4), (9, 0, 0), components=[
            {"$type": "VirtualCamera", "priority": 10,
             "lens": {"fieldOfView": 48, "nearClipPlane": 0.3, "farClipPlane": 120}}]),
        node("StageLight", (0, 6, -2), (40, 20, 0), components=[
            {"$type": "Light", "type": 0, "color": "#FFF6EE", "intensity": 0.6}])])
    return [
        node("Painters", active=False, components=[
            {"$type": "HitScreen", "layers": 1 << DRAW_PAINT_LAYER, "spacing": 4},
            {"$type": "PaintSphere", "radius": 0.13, "hardness": 0.8},
            {"$type": "PaintFill"}]),
        node("Dragger", (0, 0.6, 0), (-90, 0, 0), active=False),
        pen(),
        node("DrawColor", active=False, components=[
            {"$type": "ColorDiffusion", "_paintMaterial": {"$asset": "prop/mat_color_diffusion"}},
            {"$type": "DrawColorCtrl", "colorDiff": ref("DrawColor", "ColorDiffusion")}]),
        node("vcam_draw", PART_VIEW["position"], PART_VIEW["rotation"], components=[
            {"$type": "VirtualCamera", "priority": 10,
             "lens": {"fieldOfView": PART_VIEW["fieldOfView"], "nearClipPlane": 0.3, "farClipPlane": 120}}]),
        stage,
    ]


PARAMETERS = [
    {"Type": 7, "Name": "Dragger", "GameObjectValue": ref("Dragger")},
    {"Type": 7, "Name": "ColorPen", "GameObjectValue": ref("ColourPen")},
    {"Type": 8, "Name": "endColorTex"},
    {"Type": 7, "Name": "DrawColorCtrlGo", "GameObjectValue": ref("DrawColor")},
    {"Type": 7, "Name": "ThrowPos", "GameObjectValue": ref("EndStage/ThrowPos")},
    {"Type": 7, "Name": "EndScenePos", "GameObjectValue": ref("EndStage")},
    {"Type": 7, "Name": "SoftBody"},
    {"Type": 7, "Name": "PickHand", "GameObjectValue": ref("EndStage/PickHand")},
]


def switch(name, camera, priority, seconds):
    return {"$type": "SwitchCamera", "Name": name, "switchCamera": ref(camera, "VirtualCamera"),
            "switchPriority": priority, "switchStyle": 1, "switchTime": seconds}


def together(count):
    return [{"Left": -1, "Right": i} for i in range(count)]


def in_turn(count):
    return [{"Left": -1, "Right": 0}] + [{"Left": i, "Right": i + 1} for i in range(count - 1)]


STEPS = [
    {"Name": "玩具上色", "Description": "The toy's parts are painted one by one; the photo is taken.",
     "Operations": [{"$type": "ColourToyStep", "Name": "Colour", "HitScreenGo": ref("Painters")}],
     "Wireds": together(1)},
    {"Name": "上色", "Description": "Spots of colour dabbed freely onto the toy.",
     "Operations": [switch("Front view", "vcam_draw", 25, 0.6), {"$type": "DrawColorStep", "Name": "Draw"}],
     "Wireds": together(2)},
    {"Name": "结束动画", "Description": "On the end stage a hand holds the toy; a tap throws it.",
     "Operations": [switch("Stage view", "EndStage/vcam_end", 30, 0.8),
                    {"$type": "EndSceneStep", "Name": "Throw", "VirtualCamera": ref("EndStage/vcam_end", "VirtualCamera"),
                     "HandToyPos": ref("EndStage/ThrowHand/Pivot/HandToyPos", "Transform"),
                     "HandGo": ref("EndStage/ThrowHand"), "LimitX": 2.5, "LimitY": 1.5, "RotationSpeed": 0.006,
                     "DelayTime": 0.4}],
     "Wireds": together(2)},
    {"Name": "拿起玩具", "Description": "A second hand picks the landed toy up and shows it.",
     "Operations": [switch("Show view", "EndStage/vcam_pick", 35, 0.7), {"$type": "PickUpToyStep", "Name": "Pick up"}],
     "Wireds": together(2)},
    {"Name": "保存", "Description": "The toy is kept (photo and record); the round ends with the result.",
     "Operations": [{"$type": "SaveIdoDataStep", "Name": "Save", "DiyType": 1},
                    {"$type": "SendMessage", "Name": "Win", "Message": {"IsCustomize": True, "CustomValue": "playWinEffect"}},
                    {"$type": "WaitSeconds", "Name": "Cheer", "WaitTime": 1.2, "IgnoreTimeScale": True},
                    {"$type": "SendMessage", "Name": "Result", "Message": {"IsCustomize": True, "CustomValue": "gameOver"},
                     "Content": {"IsCustomize": True, "CustomValue": "1"}}],
     "Wireds": in_turn(4)},
]


def write_method(bundles):
    prop = os.path.join(bundles, "prop")
    material(f"{prop}/mat_pen_nib.mat", (1.0, 0.56, 0.67, 1), gloss=0.4)
    material(f"{prop}/mat_pen_body.mat", (1.0, 0.93, 0.62, 1), gloss=0.3)
    write_json(f"{prop}/mat_color_diffusion.mat", {"shader": "Toys/ColorDiffusion", "properties": {}})
    path = os.path.join(bundles, "DiyMethod/Squishy.tpl")
    with open(path) as f:
        doc = json.load(f)
    ours = method_children()
    names = {c["name"] for c in ours}
    doc["children"] = [c for c in doc.get("children", []) if c.get("name") not in names] + ours
    chart = next(c for c in doc["components"] if c["$type"] == "StepFlowchart")
    params = {p["Name"] for p in PARAMETERS}
    chart["Parameters"] = [p for p in chart["Parameters"] if p["Name"] not in params] + PARAMETERS
    steps = {s["Name"] for s in STEPS}
    chart["Contents"] = [s for s in chart["Contents"] if s["Name"] not in steps] + STEPS
    write_json(path, doc)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("assets", help="the content folder (assets)")
    args = parser.parse_args()
    bundles = os.path.join(args.assets, "bundles")
    write_hands(bundles)
    write_scenes(bundles)
    write_twins(bundles)
    write_method(bundles)


if __name__ == "__main__":
    main()
