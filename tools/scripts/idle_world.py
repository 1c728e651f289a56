#!/usr/bin/env python3
"""Writes the idle world's content: the clearable items' meshes and materials (bundle
"Level"), the worker shell (bundle "Role"), the toy models with their animations (bundle
"Character"), and the plots, cells and items of the idle world into the game scene.

    tools/scripts/idle_world.py assets [--scene assets/bundles/Level/idle.scene]

Everything it writes is plain content under assets/ and is checked by the content builder
like any other; run it again after changing the map below. The map and the item looks are
seeded, so a run gives the same files every time.
"""
import argparse
import json
import math
import os
import random
import struct
import zlib

# ---------------------------------------------------------------------------------------
# The map: 3 × 3 plots of 6 × 6 cells, one unit apart, centred on the idle world's origin.
# Column x runs west to east, row y south to north. '.' empty, 'g' grass, 'w' wood,
# 's' stone. The cross of paths through the middle and the corner under the first house
# start empty.
PLOTS = 3
CELLS = 6
SIZE = PLOTS * CELLS
CLEAR_TIMES = {"g": 8, "w": 20, "s": 40}  # seconds of work
TYPES = {".": 0, "g": 1, "w": 2, "s": 3}  # EClearItemType
PLAYER_LAYER = 8
GROUND_LAYER = 9
CAMERA_PITCH = 42  # the idle camera's pitch: the progress bars face it


def make_map():
    rng = random.Random(20260101)
    rows = []
    centre = (SIZE - 1) / 2
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            on_path = x in (8, 9) or y in (8, 9)
            under_house = x <= 2 and y >= 15
            if on_path or under_house:
                row.append(".")
                continue
            d = max(abs(x - centre), abs(y - centre))  # rings around the middle
            r = rng.random()
            if d < 3.6:
                row.append("g" if r < 0.62 else ("." if r < 0.9 else "w"))
            elif d < 6.6:
                row.append("g" if r < 0.3 else ("w" if r < 0.72 else ("s" if r < 0.84 else ".")))
            else:
                row.append("w" if r < 0.34 else ("s" if r < 0.76 else ("g" if r < 0.92 else ".")))
        rows.append("".join(row))
    return rows


# ---------------------------------------------------------------------------------------
# Meshes, as the engine's mesh JSON.

def r4(v):
    return round(v, 4)


class MeshBuilder:
    def __init__(self):
        self.vertices, self.normals, self.uv, self.submeshes = [], [], [], [[]]

    def sub(self, index):
        while len(self.submeshes) <= index:
            self.submeshes.append([])
        return self.submeshes[index]

    def add(self, p, n, uv=(0.5, 0.5)):
        self.vertices.append([r4(c) for c in p])
        self.normals.append([r4(c) for c in n])
        self.uv.append([r4(uv[0]), r4(uv[1])])
        return len(self.vertices) - 1

    def tri(self, a, b, c, sub=0):
        self.sub(sub).extend([a, b, c])

    def flat_tri(self, a, b, c, inside, sub=0):
        # The face's own normal, away from a point inside the shape.
        n = normalize(cross(sub3(b, a), sub3(c, a)))
        centre = [(a[k] + b[k] + c[k]) / 3 for k in range(3)]
        if sum(n[k] * (centre[k] - inside[k]) for k in range(3)) < 0:
            n = [-v for v in n]
        i = [self.add(p, n) for p in (a, b, c)]
        self.tri(*i, sub=sub)

    def merge(self, other, offset=(0, 0, 0), sub=0):
        base = len(self.vertices)
        for p, n, uv in zip(other.vertices, other.normals, other.uv):
            self.add([p[0] + offset[0], p[1] + offset[1], p[2] + offset[2]], n, uv)
        for s, tris in enumerate(other.submeshes):
            self.sub(sub + s).extend(i + base for i in tris)

    def json(self):
        # Front faces wind clockwise seen from outside: cross(b - a, c - a) points along the
        # normals. A triangle that disagrees with its vertex normals is turned round.
        for tris in self.submeshes:
            for t in range(0, len(tris), 3):
                a, b, c = (self.vertices[i] for i in tris[t:t + 3])
                face = cross(sub3(b, a), sub3(c, a))
                normal = [sum(self.normals[i][k] for i in tris[t:t + 3]) for k in range(3)]
                if sum(face[k] * normal[k] for k in range(3)) < 0:
                    tris[t + 1], tris[t + 2] = tris[t + 2], tris[t + 1]
        subs = [s for s in self.submeshes if s]
        return {"vertices": self.vertices, "normals": self.normals, "uv": self.uv, "submeshes": subs}


def sub3(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def normalize(v):
    length = math.sqrt(sum(c * c for c in v)) or 1
    return [c / length for c in v]


def ellipsoid(rx, ry, rz, cy=0.0, rings=12, segments=18, uv_rect=(0, 0, 1, 1), bulge=None):
    """A smooth ellipsoid centred at height cy; u runs round it, v from the bottom up."""
    m = MeshBuilder()
    u0, v0, du, dv = uv_rect
    for i in range(rings + 1):
        theta = math.pi * i / rings  # 0 at the bottom
        for j in range(segments + 1):
            phi = 2 * math.pi * j / segments
            sx, sy, sz = -math.cos(phi) * math.sin(theta), -math.cos(theta), math.sin(phi) * math.sin(theta)
            k = bulge(sy) if bulge else 1.0
            p = [rx * sx * k, cy + ry * sy, rz * sz * k]
            n = normalize([sx / rx, sy / ry, sz / rz])
            m.add(p, n, (u0 + du * j / segments, v0 + dv * i / rings))
    w = segments + 1
    for i in range(rings):
        for j in range(segments):
            a, b, c, d = i * w + j, i * w + j + 1, (i + 1) * w + j, (i + 1) * w + j + 1
            m.tri(a, c, b)
            m.tri(b, c, d)
    return m


def cone(radius, height, segments=7, twist=0.0):
    m = MeshBuilder()
    tip = [0, height, 0]
    ring = [[radius * math.cos(2 * math.pi * k / segments + twist), 0, radius * math.sin(2 * math.pi * k / segments + twist)]
            for k in range(segments)]
    for k in range(segments):
        a, b = ring[k], ring[(k + 1) % segments]
        m.flat_tri(a, tip, b, [0, height / 3, 0])
    return m


def cylinder_x(radius, length, segments=9):
    """A log lying along x: bark (sub-mesh 0) and its cut ends (sub-mesh 1)."""
    m = MeshBuilder()
    half = length / 2
    ring = [(radius * math.cos(2 * math.pi * k / segments), radius * math.sin(2 * math.pi * k / segments))
            for k in range(segments)]
    for k in range(segments):
        (y0, z0), (y1, z1) = ring[k], ring[(k + 1) % segments]
        n0, n1 = normalize([0, y0, z0]), normalize([0, y1, z1])
        a = m.add([-half, y0, z0], n0)
        b = m.add([half, y0, z0], n0)
        c = m.add([half, y1, z1], n1)
        d = m.add([-half, y1, z1], n1)
        m.tri(a, d, c)
        m.tri(a, c, b)
    for side in (-1, 1):
        centre = m.add([side * half, 0, 0], [side, 0, 0])
        rim = [m.add([side * half, y, z], [side, 0, 0]) for y, z in ring]
        for k in range(segments):
            a, b = rim[k], rim[(k + 1) % segments]
            if side > 0:
                m.tri(centre, a, b, sub=1)
            else:
                m.tri(centre, b, a, sub=1)
    return m


def cylinder_y(radius, height, segments=10):
    """An upright stump: bark (sub-mesh 0) and its cut top (sub-mesh 1)."""
    m = MeshBuilder()
    ring = [(radius * math.cos(2 * math.pi * k / segments), radius * math.sin(2 * math.pi * k / segments))
            for k in range(segments)]
    for k in range(segments):
        (x0, z0), (x1, z1) = ring[k], ring[(k + 1) % segments]
        n0, n1 = normalize([x0, 0, z0]), normalize([x1, 0, z1])
        a = m.add([x0, 0, z0], n0)
        b = m.add([x0, height, z0], n0)
        c = m.add([x1, height, z1], n1)
        d = m.add([x1, 0, z1], n1)
        m.tri(a, c, b)
        m.tri(a, d, c)
    centre = m.add([0, height, 0], [0, 1, 0])
    rim = [m.add([x, height, z], [0, 1, 0]) for x, z in ring]
    for k in range(segments):
        m.tri(centre, rim[(k + 1) % segments], rim[k], sub=1)
    return m


def rock(rng, rx, ry, rz):
    """A faceted rock: an icosahedron split once, jittered, flattened and set on the ground."""
    t = (1 + math.sqrt(5)) / 2
    verts = [normalize(v) for v in [[-1, t, 0], [1, t, 0], [-1, -t, 0], [1, -t, 0], [0, -1, t], [0, 1, t],
                                    [0, -1, -t], [0, 1, -t], [t, 0, -1], [t, 0, 1], [-t, 0, -1], [-t, 0, 1]]]
    faces = [[0, 11, 5], [0, 5, 1], [0, 1, 7], [0, 7, 10], [0, 10, 11], [1, 5, 9], [5, 11, 4], [11, 10, 2], [10, 7, 6],
             [7, 1, 8], [3, 9, 4], [3, 4, 2], [3, 2, 6], [3, 6, 8], [3, 8, 9], [4, 9, 5], [2, 4, 11], [6, 2, 10],
             [8, 6, 7], [9, 8, 1]]
    cache = {}

    def middle(a, b):
        key = (min(a, b), max(a, b))
        if key not in cache:
            verts.append(normalize([(verts[a][i] + verts[b][i]) / 2 for i in range(3)]))
            cache[key] = len(verts) - 1
        return cache[key]

    split = []
    for a, b, c in faces:
        ab, bc, ca = middle(a, b), middle(b, c), middle(c, a)
        split += [[a, ab, ca], [b, bc, ab], [c, ca, bc], [ab, bc, ca]]
    jitter = [1 + rng.uniform(-0.16, 0.16) for _ in verts]
    pts = []
    for v, k in zip(verts, jitter):
        y = v[1] * k
        y = y if y > -0.35 else -0.35 + (y + 0.35) * 0.2  # a flat underside
        pts.append([v[0] * k * rx, (y + 0.35) * ry, v[2] * k * rz])
    m = MeshBuilder()
    for a, b, c in split:
        m.flat_tri(pts[a], pts[b], pts[c], [0, 0.35 * ry, 0])
    return m


# ---------------------------------------------------------------------------------------
# Images: small PNGs written by hand (8-bit RGBA).

def png(width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(bytes(max(0, min(255, int(round(c * 255)))) for c in pixel(x, height - 1 - y)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def toy_skin(base, belly):
    """The look of a toy before it has a photo: its colour, a paler belly and a soft top."""
    def pixel(x, y):
        u, v = x / 63, y / 63  # v from the bottom of the body up
        front = math.exp(-((u - 0.5) ** 2) / 0.012) * math.exp(-((v - 0.42) ** 2) / 0.03)
        shine = 0.1 * max(0.0, v - 0.6) / 0.4
        c = [base[i] + (belly[i] - base[i]) * front + shine for i in range(3)]
        return c + [1.0]
    return png(64, 64, pixel)


# ---------------------------------------------------------------------------------------
# Writing.

def dumps(doc, level=0):
    """JSON indented by one blank a level, except that a cell is written on one line."""
    pad = " " * level
    if isinstance(doc, dict) and any(c.get("$type") == "AreaItem" for c in doc.get("components", [])):
        return json.dumps(doc, separators=(",", ":"), ensure_ascii=False)
    if isinstance(doc, dict) and doc:
        items = [f'{pad} {json.dumps(k, ensure_ascii=False)}: {dumps(v, level + 1)}' for k, v in doc.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(doc, list) and doc:
        items = [pad + " " + dumps(v, level + 1) for v in doc]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(doc, ensure_ascii=False)


def write_json(path, doc, compact=True):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(doc, separators=(",", ":"), ensure_ascii=False) if compact else dumps(doc))
        f.write("\n")


def material(path, colour, texture=None, shader="Standard"):
    props = {"_Color": [r4(c) for c in colour] + ([1] if len(colour) == 3 else []), "_Glossiness": 0.15}
    if texture:
        props["_MainTex"] = {"$asset": texture}
    write_json(path, {"shader": shader, "properties": props}, compact=False)


def renderer(mesh, materials, skinned=False):
    kind = "SkinnedMeshRenderer" if skinned else "MeshRenderer"
    comps = [] if skinned else [{"$type": "MeshFilter", "sharedMesh": {"$asset": mesh}}]
    r = {"$type": kind, "sharedMaterials": [{"$asset": m} for m in materials]}
    if skinned:
        r["sharedMesh"] = {"$asset": mesh}
    return comps + [r]


def part(name, mesh, materials, position=(0, 0, 0), rotation=None, scale=None, skinned=False):
    node = {"name": name, "position": [r4(c) for c in position], "components": renderer(mesh, materials, skinned)}
    if rotation:
        node["rotation"] = [r4(c) for c in rotation]
    if scale:
        node["scale"] = [r4(c) for c in scale]
    return node


# Clearable items ------------------------------------------------------------------------

ITEM_MATERIALS = {
    "mat_ido_grass_dark": (0.30, 0.60, 0.27),
    "mat_ido_grass_light": (0.47, 0.74, 0.33),
    "mat_ido_flower": (1.0, 0.86, 0.35),
    "mat_ido_bark": (0.55, 0.36, 0.22),
    "mat_ido_wood_cut": (0.93, 0.78, 0.55),
    "mat_ido_stone": (0.62, 0.64, 0.68),
    "mat_ido_stone_dark": (0.48, 0.50, 0.56),
    "mat_ido_soil": (0.47, 0.66, 0.36),
}


def write_item_assets(level):
    rng = random.Random(7)
    for name, colour in ITEM_MATERIALS.items():
        material(f"{level}/{name}.mat", colour)
    # Grass: tufts of leaning blades in two greens.
    for variant in range(2):
        dark, light = MeshBuilder(), MeshBuilder()
        for k in range(5 + variant):
            angle = 2 * math.pi * k / (5 + variant) + rng.uniform(-0.3, 0.3)
            dist = rng.uniform(0.08, 0.26)
            blade = cone(rng.uniform(0.07, 0.1), rng.uniform(0.3, 0.5), 5, rng.uniform(0, 1))
            (dark if k % 2 == 0 else light).merge(blade, (dist * math.cos(angle), 0, dist * math.sin(angle)))
        write_json(f"{level}/ido_grass_{variant}_dark.mesh", dark.json())
        write_json(f"{level}/ido_grass_{variant}_light.mesh", light.json())
    flower = ellipsoid(0.045, 0.04, 0.045, 0, 4, 6)
    write_json(f"{level}/ido_flower.mesh", flower.json())
    # Wood: a pile of three logs, and a stump with a log beside it.
    pile = MeshBuilder()
    for y, z in ((0.11, -0.12), (0.11, 0.12), (0.3, 0.0)):
        pile.merge(cylinder_x(0.11, 0.72), (rng.uniform(-0.04, 0.04), y, z))
    write_json(f"{level}/ido_logs.mesh", pile.json())
    stump = cylinder_y(0.2, 0.32)
    stump.merge(cylinder_x(0.09, 0.5), (0.05, 0.09, 0.28))
    write_json(f"{level}/ido_stump.mesh", stump.json())
    # Stone: a big rock and a small one, in three shapes.
    for variant in range(3):
        write_json(f"{level}/ido_rock_{variant}.mesh", rock(rng, 0.36, 0.42, 0.32).json())
    write_json(f"{level}/ido_pebble.mesh", rock(rng, 0.16, 0.16, 0.15).json())
    soil = MeshBuilder()
    w = 0.45
    a, b = soil.add([-w, 0, -w], [0, 1, 0]), soil.add([-w, 0, w], [0, 1, 0])
    c, d = soil.add([w, 0, w], [0, 1, 0]), soil.add([w, 0, -w], [0, 1, 0])
    soil.tri(a, b, c)
    soil.tri(a, c, d)
    write_json(f"{level}/ido_soil.mesh", soil.json())


def item_model(kind, rng):
    """The visible model of a clearable item, as scene objects below the item."""
    turn = [0, rng.choice([0, 60, 120, 180, 240, 300]) + rng.uniform(-15, 15), 0]
    soil = part("Soil", "Level/ido_soil", ["Level/mat_ido_soil"], (0, 0.012, 0))  # square with the grid
    if kind == "g":
        v = rng.randrange(2)
        parts = [part("Blades", f"Level/ido_grass_{v}_dark", ["Level/mat_ido_grass_dark"]),
                 part("BladesLight", f"Level/ido_grass_{v}_light", ["Level/mat_ido_grass_light"])]
        if rng.random() < 0.35:
            parts.append(part("Flower", "Level/ido_flower", ["Level/mat_ido_flower"],
                              (rng.uniform(-0.2, 0.2), 0.42, rng.uniform(-0.2, 0.2))))
    elif kind == "w":
        mesh = "Level/ido_logs" if rng.random() < 0.6 else "Level/ido_stump"
        parts = [part("Wood", mesh, ["Level/mat_ido_bark", "Level/mat_ido_wood_cut"])]
    else:
        parts = [part("Rock", f"Level/ido_rock_{rng.randrange(3)}", ["Level/mat_ido_stone"])]
        if rng.random() < 0.6:
            parts.append(part("Pebble", "Level/ido_pebble", ["Level/mat_ido_stone_dark"],
                              (rng.uniform(-0.3, 0.3), 0, rng.choice([-0.3, 0.3]))))
    return {"name": "model", "children": [soil, {"name": "look", "rotation": turn, "children": parts}]}


def progress_bar():
    """A small bar above the cell that fills while the cell is worked; hidden until then."""
    return {
        "name": "Bar", "active": False, "position": [0, 1.1, 0], "rotation": [CAMERA_PITCH, 0, 0],
        "scale": [0.008, 0.008, 0.008],
        "components": [{"$type": "RectTransform", "sizeDelta": [100, 18]}, {"$type": "Canvas", "renderMode": 2}],
        "children": [{
            "name": "Slider", "active": False,
            "components": [
                {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"$type": "Image", "color": "#3A3344", "raycastTarget": False},
                {"$type": "Slider", "fillRect": {"$ref": "{cell}/Bar/Slider/Fill", "component": "RectTransform"},
                 "value": 0},
            ],
            "children": [{"name": "Fill", "components": [
                {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
                {"$type": "Image", "color": "#7ED957", "raycastTarget": False}]}],
        }],
    }


# Toys -----------------------------------------------------------------------------------

TOYS = {
    # model number: body shape, colour, belly colour
    1: {"shape": "bun", "base": (1.0, 0.62, 0.72), "belly": (1.0, 0.86, 0.88)},
    2: {"shape": "bear", "base": (0.52, 0.82, 0.74), "belly": (0.86, 0.96, 0.9)},
}


def toy_body(shape):
    if shape == "bun":
        return ellipsoid(0.34, 0.3, 0.32, 0.3, bulge=lambda sy: 1.0 + 0.08 * (1 - sy * sy) - 0.06 * max(0, -sy))
    body = ellipsoid(0.3, 0.34, 0.28, 0.34, bulge=lambda sy: 1.0 - 0.1 * max(0, sy))
    for side in (-1, 1):  # round ears, in the same skin
        body.merge(ellipsoid(0.1, 0.1, 0.07, 0, 6, 10, uv_rect=(0.45, 0.9, 0.1, 0.1)), (side * 0.19, 0.62, 0.02))
    return body


def clip(name, length, curves):
    doc = {"$type": "AnimationClip", "length": length, "loop": True, "curves": []}
    for path, prop, keys in curves:
        doc["curves"].append({"path": path, "property": prop,
                              "keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in keys]})
    return doc


def write_toy_assets(character, role):
    # Animations shared by every toy: the pivot squashes, hops and leans.
    write_json(f"{character}/ido_toy_idle.anim", clip("idle", 1.6, [
        ("Pivot", "localScale.y", [(0, 1), (0.8, 0.94), (1.6, 1)]),
        ("Pivot", "localScale.x", [(0, 1), (0.8, 1.04), (1.6, 1)]),
        ("Pivot", "localScale.z", [(0, 1), (0.8, 1.04), (1.6, 1)]),
    ]), compact=False)
    write_json(f"{character}/ido_toy_walk.anim", clip("walk", 0.5, [
        ("Pivot", "localPosition.y", [(0, 0), (0.25, 0.16), (0.5, 0)]),
        ("Pivot", "localScale.y", [(0, 0.9), (0.1, 1.05), (0.4, 1.05), (0.5, 0.9)]),
        ("Pivot", "localEulerAngles.z", [(0, -6), (0.25, 6), (0.5, -6)]),
    ]), compact=False)
    write_json(f"{character}/ido_toy_work.anim", clip("work", 0.6, [
        ("Pivot", "localEulerAngles.x", [(0, -4), (0.3, 18), (0.6, -4)]),
        ("Pivot", "localScale.y", [(0, 1), (0.3, 0.92), (0.6, 1)]),
    ]), compact=False)
    write_json(f"{character}/ido_toy.controller", {
        "$type": "AnimatorController",
        "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
            {"name": name, "clip": {"$asset": f"Character/ido_toy_{name}"}} for name in ("idle", "walk", "work")]}],
    }, compact=False)
    material(f"{character}/mat_ido_eye.mat", (0.2, 0.13, 0.13))
    material(f"{character}/mat_ido_cheek.mat", (1.0, 0.55, 0.62))
    write_json(f"{character}/ido_eye.mesh", ellipsoid(0.045, 0.055, 0.03, 0, 6, 10).json())
    write_json(f"{character}/ido_cheek.mesh", ellipsoid(0.06, 0.035, 0.02, 0, 5, 10).json())
    for number, toy in TOYS.items():
        name = f"ido_toy_{number:03d}"
        with open(f"{character}/{name}_skin.png", "wb") as f:
            f.write(toy_skin(toy["base"], toy["belly"]))
        material(f"{character}/mat_{name}.mat", (1, 1, 1), f"Character/{name}_skin")
        write_json(f"{character}/{name}_body.mesh", toy_body(toy["shape"]).json())
        face_y, face_z = (0.36, -0.31) if toy["shape"] == "bun" else (0.42, -0.27)
        face = [part("Body", f"Character/{name}_body", [f"Character/mat_{name}"], skinned=True)]
        for side in (-1, 1):
            face.append(part("Eye" + ("L" if side < 0 else "R"), "Character/ido_eye", ["Character/mat_ido_eye"],
                             (side * 0.1, face_y, face_z)))
            face.append(part("Cheek" + ("L" if side < 0 else "R"), "Character/ido_cheek", ["Character/mat_ido_cheek"],
                             (side * 0.19, face_y - 0.08, face_z + 0.02)))
        write_json(f"{character}/{name}.tpl", {
            "name": name,
            "components": [{"$type": "Animator", "controller": {"$asset": "Character/ido_toy"}}],
            "children": [{"name": "Pivot", "children": face}],
        }, compact=False)
    # The worker shell every toy stands in: the model goes under "graphic".
    write_json(f"{role}/Player2.tpl", {
        "name": "Player2",
        "layer": PLAYER_LAYER,
        "components": [
            {"$type": "CapsuleCollider", "center": [0, 0.45, 0], "radius": 0.42, "height": 0.95, "direction": 1},
            {"$type": "PlayerAttributes", "idleAnim": "idle", "moveAnim": "walk", "workAnim": "work",
             "moveSpeed": 1.4, "rotateSpeed": 360, "normalizedTransitionDuration": 1.5, "moveSpeedSmoothing": 10,
             "capsuleCollider": {"$ref": "", "component": "CapsuleCollider"}},
            {"$type": "Player", "initState": 1},
        ],
        "children": [{"name": "graphic", "rotation": [0, 180, 0], "scale": [1.3, 1.3, 1.3]}],
    }, compact=False)


# The scene ------------------------------------------------------------------------------

def cell_nodes(rows, world_path):
    """The plots with their cells and items, and the list of cell references."""
    rng = random.Random(42)
    plots, refs, plot_refs = [], [], []
    for px in range(PLOTS):
        for py in range(PLOTS):
            plot_name = f"plot_{px}_{py}"
            cells = []
            for cy in range(CELLS):
                for cx in range(CELLS):
                    x, y = px * CELLS + cx, py * CELLS + cy
                    kind = rows[y][x]
                    name = f"area_{x}_{y}"
                    path = f"{world_path}/PlotRoot/{plot_name}/Cells/{name}"
                    area = {"$type": "AreaItem", "areaItemIndex": {"x": x, "y": y}, "clearItemType": TYPES[kind],
                            "clearprefabIndex": "gws".index(kind) + 1 if kind != "." else 0,
                            "m_preClearprefabIndex": "gws".index(kind) + 1 if kind != "." else 0}
                    node = {"name": name, "position": [cx - (CELLS - 1) / 2, 0, cy - (CELLS - 1) / 2],
                            "components": [area]}
                    if kind != ".":
                        area["clearItem"] = {"$ref": f"{path}/item", "component": "ClearItem"}
                        area["sliderCanvas"] = {"$ref": f"{path}/Bar"}
                        area["clearSlider"] = {"$ref": f"{path}/Bar/Slider", "component": "Slider"}
                        node["children"] = [
                            {"name": "item", "components": [{
                                "$type": "ClearItem", "clearItemType": TYPES[kind],
                                "totalClearTime": CLEAR_TIMES[kind], "itemId": f"ClearItemId_{x}_{y}",
                                "areaId": {"x": x, "y": y}, "size": {"x": 1, "y": 1},
                                "areaItemList": [{"$ref": path, "component": "AreaItem"}],
                                "itemObj": {"$ref": f"{path}/item/model"}}],
                             "children": [item_model(kind, rng)]},
                            json.loads(json.dumps(progress_bar()).replace("{cell}", path)),
                        ]
                    cells.append(node)
                    refs.append({"$ref": path, "component": "AreaItem"})
            plots.append({"name": plot_name, "position": [(px - (PLOTS - 1) / 2) * CELLS, 0, (py - (PLOTS - 1) / 2) * CELLS],
                          "components": [{"$type": "PlotAreaCtrl", "plotAreaIndex": {"x": px, "y": py},
                                          "areaItemParent": {"$ref": f"{world_path}/PlotRoot/{plot_name}/Cells",
                                                             "component": "Transform"},
                                          "m_areaItemList": [r for r in refs[-CELLS * CELLS:]]}],
                          "children": [{"name": "Cells", "children": cells}]})
            plot_refs.append({"$ref": f"{world_path}/PlotRoot/{plot_name}", "component": "PlotAreaCtrl"})
    return plots, refs, plot_refs


def find(nodes, name):
    for n in nodes:
        if n.get("name") == name:
            return n
    return None


def set_component(node, component):
    comps = node.setdefault("components", [])
    for i, c in enumerate(comps):
        if c.get("$type") == component["$type"]:
            comps[i] = component
            return
    comps.append(component)


def place_world(scene, rows):
    roots = scene["roots"]
    world = find(roots, "IdoWorld")
    if world is None:
        raise SystemExit("the scene has no IdoWorld")
    children = world.setdefault("children", [])
    set_component(world, {"$type": "PlotAreaMgr"})
    set_component(world, {"$type": "BuildingMgr", "_playerBuiltRatio": 5})
    ground = find(children, "Ground")
    if ground is not None:
        ground["layer"] = GROUND_LAYER
        set_component(ground, {"$type": "BoxCollider", "center": [0, 0, 0], "size": [1, 1, 1]})
    plot_root = find(children, "PlotRoot")
    if plot_root is None:
        plot_root = {"name": "PlotRoot", "position": [0, 0, 0]}
        children.append(plot_root)
    plots, refs, plot_refs = cell_nodes(rows, "IdoWorld")
    plot_root["children"] = plots
    set_component(plot_root, {
        "$type": "PlotAreaConfiguration", "plotAreaParent": {"$ref": "IdoWorld/PlotRoot", "component": "Transform"},
        "plotAreaHorizontalCount": PLOTS, "plotAreaVerticalCount": PLOTS,
        "plotAreaHorizontalDistance": CELLS, "plotAreaVerticalDistance": CELLS,
        "areaHorizontalCount": CELLS, "areaVerticalCount": CELLS, "areaDistance": 1,
        "dictionarySerialized": {"$ref": "IdoWorld/PlotRoot", "component": "DictionarySerialized"}})
    set_component(plot_root, {"$type": "DictionarySerialized", "areaItems": refs, "plotAreaCtrls": plot_refs})
    players = find(children, "PlayerRoot")
    if players is None:
        players = {"name": "PlayerRoot", "position": [0, 0, 0]}
        children.append(players)
    rig = find(roots, "IdoCameraRig")
    list_path = "IdoCameraRig/WorldList" if rig is not None else "IdoWorld/WorldList"
    set_component(players, {"$type": "PlayerMgr", "scrollView": {"$ref": list_path, "component": "WorldScrollView"}})
    # Where the workers off the map wait: a row low in the idle camera's view.
    world_list = {"name": "WorldList", "position": [-2.0, 5.7, -11.4],
                  "components": [{"$type": "WorldScrollView", "spacing": 0.35}],
                  "children": [{"name": "Rect"}]}
    holder = rig if rig is not None else world
    holder.setdefault("children", [])
    holder["children"] = [c for c in holder["children"] if c.get("name") != "WorldList"] + [world_list]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("assets")
    parser.add_argument("--scene", action="append", default=[], help="a scene to place the idle world in")
    args = parser.parse_args()
    bundles = os.path.join(args.assets, "bundles")
    write_item_assets(os.path.join(bundles, "Level"))
    write_toy_assets(os.path.join(bundles, "Character"), os.path.join(bundles, "Role"))
    rows = make_map()
    for path in args.scene:
        with open(path) as f:
            scene = json.load(f)
        place_world(scene, rows)
        write_json(path, scene, compact=False)
    print("\n".join(reversed(rows)))


if __name__ == "__main__":
    main()
