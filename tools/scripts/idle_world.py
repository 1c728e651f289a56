#!/usr/bin/env python3
"""Writes the idle world's content: the clearable items' meshes and materials (bundle
"Level"), the worker shell (bundle "Role"), the toy models with their animations (bundle
"Character"), the reward boxes, the houses and their building effect (bundle "FX"), the
material icons (bundle "Customer"), and the plots, cells, items, boxes, houses, the world
list and the idle camera into the game scene.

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
TYPES = {".": 0, "g": 1, "w": 2, "s": 3, "b": 4}  # EClearItemType
# What clearing pays: EMaterialsType (1 gold, 3 wood, 4 stone) and the amount.
REWARDS = {"g": (1, 5), "w": (3, 3), "s": (4, 2)}
PLAYER_LAYER = 8
GROUND_LAYER = 9
# The idle camera's pitch and field of view (the scene's; its pinch and drag are tuned to
# them): panels over the cells face it, and the world list is laid out in its view.
CAMERA_PITCH = 42
CAMERA_FOV = 50

# Reward boxes by cell: common boxes beside the paths (the first one free, for the first-box
# guide), special ones deeper in. Costs and rewards are (EMaterialsType, amount, item id).
BOXES = {
    (7, 6): {"type": 1, "reward": (1, 30, 0), "costs": []},
    (10, 10): {"type": 1, "reward": (3, 15, 0), "costs": [(1, 20, 0)]},
    (3, 3): {"type": 2, "reward": (2, 1, 6010), "costs": [(3, 10, 0)]},  # the star model's ingredient
    (15, 15): {"type": 2, "reward": (1, 100, 0), "costs": [(4, 10, 0), (3, 10, 0)]},
}

# Houses: id, footprint (first and last cell, inclusive), costs, seconds of building, and
# their colours (walls, roof, trim). The first stands on cleared ground beside the path.
HOUSES = [
    {"id": 1, "min": (10, 5), "max": (11, 6), "costs": [(1, 30, 0)], "seconds": 40,
     "walls": (1.0, 0.93, 0.82), "roof": (0.93, 0.42, 0.42), "trim": (0.62, 0.42, 0.3)},
    {"id": 2, "min": (3, 11), "max": (5, 12), "costs": [(1, 60, 0), (3, 15, 0)], "seconds": 90,
     "walls": (0.84, 0.93, 1.0), "roof": (0.36, 0.56, 0.86), "trim": (0.55, 0.4, 0.3)},
    {"id": 3, "min": (13, 13), "max": (14, 14), "costs": [(1, 80, 0), (3, 20, 0), (4, 10, 0)], "seconds": 120,
     "walls": (1.0, 0.9, 0.96), "roof": (0.62, 0.45, 0.8), "trim": (0.5, 0.36, 0.28)},
]


def in_house(x, y):
    return any(h["min"][0] <= x <= h["max"][0] and h["min"][1] <= y <= h["max"][1] for h in HOUSES)


def make_map():
    rng = random.Random(20260101)
    rows = []
    centre = (SIZE - 1) / 2
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            on_path = x in (8, 9) or y in (8, 9)
            if (x, y) in BOXES:
                row.append("b")
                continue
            # The first house's ground and the way to it start clear.
            first_house = 10 <= x <= 12 and 4 <= y <= 7
            if on_path or first_house:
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


def cell_position(x, y):
    """A cell's place in the idle world (its plots stand centred on the world's origin)."""
    return [x - (SIZE - 1) / 2, 0, y - (SIZE - 1) / 2]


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
        }, reward_tip("{cell}/Bar/Tip")],
    }


def reward_tip(path):
    """What a cleared cell pays, floating up from it: the material's icon and "+n"."""
    return {
        "name": "Tip", "active": False,
        "components": [{"$type": "RectTransform", "sizeDelta": [120, 44], "anchoredPosition": [0, 0]},
                       {"$type": "ItemTipsCtrl", "itemIcon": {"$ref": f"{path}/Icon", "component": "Image"},
                        "itemNum": {"$ref": f"{path}/Num", "component": "RichText"}}],
        "children": [
            {"name": "Icon", "components": [
                {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [40, 40],
                 "anchoredPosition": [-32, 0]},
                {"$type": "Image", "sprite": {"$asset": "Customer/gold"}, "raycastTarget": False}]},
            {"name": "Num", "components": [
                {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [80, 44],
                 "anchoredPosition": [22, 0]},
                {"$type": "RichText", "text": "+0", "fontSize": 34, "fontStyle": 1, "color": "#FFFFFF",
                 "alignment": 3, "horizontalOverflow": 1, "raycastTarget": False,
                 "outlineColor": "#6B4A2BE0", "outlineWidth": 3}]},
        ],
    }


# Toys -----------------------------------------------------------------------------------

TOYS = {
    # model number: body shape, colour, belly colour
    1: {"shape": "bun", "base": (1.0, 0.62, 0.72), "belly": (1.0, 0.86, 0.88)},
    2: {"shape": "bear", "base": (0.52, 0.82, 0.74), "belly": (0.86, 0.96, 0.9)},
    3: {"shape": "star", "base": (1.0, 0.82, 0.34), "belly": (1.0, 0.95, 0.76)},
}

FACES = {"bun": (0.36, -0.31), "bear": (0.42, -0.27), "star": (0.36, -0.25)}  # eye height and depth


def toy_body(shape):
    if shape == "bun":
        return ellipsoid(0.34, 0.3, 0.32, 0.3, bulge=lambda sy: 1.0 + 0.08 * (1 - sy * sy) - 0.06 * max(0, -sy))
    if shape == "star":  # a round middle with five soft points facing the front
        body = ellipsoid(0.28, 0.28, 0.24, 0.32)
        for k in range(5):
            angle = math.pi / 2 + 2 * math.pi * k / 5
            point = ellipsoid(0.12, 0.12, 0.1, 0, 6, 10, uv_rect=(0.45, 0.9, 0.1, 0.1))
            body.merge(point, (0.27 * math.cos(angle), 0.32 + 0.27 * math.sin(angle), 0.01))
        return body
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
        face_y, face_z = FACES[toy["shape"]]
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


# Reward boxes ---------------------------------------------------------------------------

BOX_MATERIALS = {
    "mat_ido_box_wood": (0.78, 0.5, 0.3),
    "mat_ido_box_band": (1.0, 0.8, 0.3),
    "mat_ido_box_special": (0.72, 0.5, 0.95),
}


def cube(sx, sy, sz, cy=0.0):
    """A box of the given size standing on its base at height cy."""
    m = MeshBuilder()
    hx, hz = sx / 2, sz / 2
    corners = [[x, y, z] for x in (-hx, hx) for y in (cy, cy + sy) for z in (-hz, hz)]
    centre = [0, cy + sy / 2, 0]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    for a, b, c, d in faces:
        m.flat_tri(corners[a], corners[b], corners[c], centre)
        m.flat_tri(corners[a], corners[c], corners[d], centre)
    return m


def prism_roof(width, depth, height, overhang=0.12):
    """A gabled roof along x: two slopes and two gable ends, standing on its eaves at 0."""
    m = MeshBuilder()
    hx, hz = width / 2 + overhang, depth / 2 + overhang
    ridge = [[-hx, height, 0], [hx, height, 0]]
    eaves_front = [[-hx, 0, -hz], [hx, 0, -hz]]
    eaves_back = [[-hx, 0, hz], [hx, 0, hz]]
    inside = [0, height / 3, 0]
    m.flat_tri(eaves_front[0], ridge[0], ridge[1], inside)
    m.flat_tri(eaves_front[0], ridge[1], eaves_front[1], inside)
    m.flat_tri(eaves_back[0], ridge[1], ridge[0], inside)
    m.flat_tri(eaves_back[0], eaves_back[1], ridge[1], inside)
    m.flat_tri(eaves_front[0], eaves_back[0], ridge[0], inside)
    m.flat_tri(eaves_front[1], ridge[1], eaves_back[1], inside)
    return m


def write_box_assets(level):
    for name, colour in BOX_MATERIALS.items():
        material(f"{level}/{name}.mat", colour)
    write_json(f"{level}/ido_box_body.mesh", cube(0.62, 0.36, 0.46).json())
    write_json(f"{level}/ido_box_lid.mesh", cube(0.64, 0.14, 0.48, -0.0).json())
    write_json(f"{level}/ido_box_band.mesh", cube(0.1, 0.4, 0.5).json())
    write_json(f"{level}/ido_box_lock.mesh", cube(0.12, 0.12, 0.05).json())
    # The box sways a little while it waits; opening flips the lid back and swells it.
    write_json(f"{level}/ido_box_idle.anim", clip("idle", 2.0, [
        ("look", "localEulerAngles.z", [(0, -3), (1.0, 3), (2.0, -3)]),
    ]), compact=False)
    doc = clip("open", 0.9, [
        ("look/LidPivot", "localEulerAngles.x", [(0, 0), (0.25, 12), (0.6, -115), (0.9, -110)]),
        ("look", "localScale.x", [(0, 1), (0.3, 0.9), (0.6, 1.2), (0.9, 1.1)]),
        ("look", "localScale.y", [(0, 1), (0.3, 1.15), (0.6, 0.9), (0.9, 1.05)]),
        ("look", "localScale.z", [(0, 1), (0.3, 0.9), (0.6, 1.2), (0.9, 1.1)]),
        ("look", "localEulerAngles.z", [(0, 0), (0.9, 0)]),
    ])
    doc["loop"] = False
    write_json(f"{level}/ido_box_open.anim", doc, compact=False)
    write_json(f"{level}/ido_box.controller", {
        "$type": "AnimatorController",
        "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [
            {"name": name, "clip": {"$asset": f"Level/ido_box_{name}"}} for name in ("idle", "open")]}],
    }, compact=False)


def box_panel(path, box):
    """The panel over a box that can be opened: "点击打开" when it is free, else its costs."""
    slots = []
    for i in range(2):
        slot_path = f"{path}/expendBg/cost{i}"
        slots.append({
            "name": f"cost{i}", "components": [
                {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [110, 44],
                 "anchoredPosition": [-58 + 116 * i if len(box["costs"]) > 1 else 0, 0]},
                {"$type": "ItemTipsCtrl", "itemIcon": {"$ref": f"{slot_path}/Icon", "component": "Image"},
                 "itemNum": {"$ref": f"{slot_path}/Num", "component": "Text"}}],
            "children": [
                {"name": "Icon", "components": [
                    {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [38, 38],
                     "anchoredPosition": [-30, 0]},
                    {"$type": "Image", "sprite": {"$asset": "Customer/gold"}, "raycastTarget": False}]},
                {"name": "Num", "components": [
                    {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [70, 44],
                     "anchoredPosition": [20, 0]},
                    {"$type": "Text", "text": "-0", "fontSize": 30, "fontStyle": 1, "color": "#7A3E2A",
                     "alignment": 3, "horizontalOverflow": 1, "raycastTarget": False}]}]})
    width = 130 if not box["costs"] else (150 if len(box["costs"]) == 1 else 250)
    return {
        "name": "Panel", "active": False, "position": [0, 1.3, 0.35], "rotation": [CAMERA_PITCH, 0, 0],
        "scale": [0.008, 0.008, 0.008],
        "components": [{"$type": "RectTransform", "sizeDelta": [width, 56]}, {"$type": "Canvas", "renderMode": 2},
                       {"$type": "Image", "sprite": {"$asset": "Level/ui_round"}, "type": 1, "color": "#FFF8EEF0",
                        "raycastTarget": False}],
        "children": [
            {"name": "lbl_reveal", "components": [
                {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"$type": "Text", "text": "点击打开", "fontSize": 28, "fontStyle": 1, "color": "#7A3E2A",
                 "alignment": 4, "horizontalOverflow": 1, "raycastTarget": False}]},
            {"name": "expendBg", "components": [
                {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
             "children": slots},
        ],
    }


def box_model(cell_path, box):
    """A chest on the cell: tapped, it opens; its panel floats above it."""
    path = f"{cell_path}/item/model"
    special = box["type"] == 2
    shell = "Level/mat_ido_box_special" if special else "Level/mat_ido_box_wood"
    look = {"name": "look", "rotation": [0, 8, 0], "scale": [1.35, 1.35, 1.35], "children": [
        part("Body", "Level/ido_box_body", [shell]),
        part("BandL", "Level/ido_box_band", ["Level/mat_ido_box_band"], (-0.2, 0, 0)),
        part("BandR", "Level/ido_box_band", ["Level/mat_ido_box_band"], (0.2, 0, 0)),
        {"name": "LidPivot", "position": [0, 0.36, 0.23], "children": [
            part("Lid", "Level/ido_box_lid", [shell], (0, 0, -0.23)),
            part("Lock", "Level/ido_box_lock", ["Level/mat_ido_box_band"], (0, -0.02, -0.48)),
        ]},
    ]}
    return {
        "name": "model",
        "components": [
            {"$type": "BoxRewardItem", "boxType": box["type"],
             "rewardItem": {"rewardType": box["reward"][0], "rewardNum": box["reward"][1],
                            "rewardId": box["reward"][2]},
             "expendList": [{"rewardType": t, "rewardNum": n, "rewardId": i} for t, n, i in box["costs"]],
             "boxCanvas": {"$ref": f"{path}/Panel", "component": "Transform"},
             "boxPos": {"$ref": f"{path}/box", "component": "Transform"}},
            {"$type": "BoxCollider", "center": [0, 0.3, 0], "size": [0.8, 0.7, 0.7]},
        ],
        "children": [
            part("Soil", "Level/ido_soil", ["Level/mat_ido_soil"], (0, 0.012, 0)),
            {"name": "box", "components": [{"$type": "Animator", "controller": {"$asset": "Level/ido_box"}},
                                            {"$type": "AniWrapper"}],
             "children": [look]},
            box_panel(f"{path}/Panel", box),
        ],
    }


# Houses ---------------------------------------------------------------------------------

def write_house_assets(level, fx):
    material(f"{level}/mat_ido_site.mat", (0.86, 0.7, 0.5))
    material(f"{level}/mat_ido_found.mat", (0.7, 0.68, 0.66))
    material(f"{level}/mat_ido_door.mat", (0.56, 0.36, 0.24))
    material(f"{level}/mat_ido_window.mat", (0.6, 0.85, 1.0))
    for house in HOUSES:
        n = house["id"]
        material(f"{level}/mat_ido_house_{n}_walls.mat", house["walls"])
        material(f"{level}/mat_ido_house_{n}_roof.mat", house["roof"])
        material(f"{level}/mat_ido_house_{n}_trim.mat", house["trim"])
        w, d = footprint_size(house)
        write_json(f"{level}/ido_house_{n}_found.mesh", cube(w - 0.15, 0.14, d - 0.15).json())
        write_json(f"{level}/ido_house_{n}_walls.mesh", cube(w - 0.5, 1.0, d - 0.6, 0.14).json())
        write_json(f"{level}/ido_house_{n}_roof.mesh", prism_roof(w - 0.5, d - 0.6, 0.7).json())
        write_json(f"{level}/ido_house_{n}_site.mesh", cube(w - 0.1, 0.05, d - 0.1).json())
    write_json(f"{level}/ido_door.mesh", cube(0.34, 0.56, 0.04).json())
    write_json(f"{level}/ido_window.mesh", cube(0.26, 0.26, 0.04).json())
    write_json(f"{level}/ido_post.mesh", cube(0.08, 0.45, 0.08).json())
    # The building effect: dust puffing up and a hammer knocking.
    material(f"{fx}/mat_fx_hammer_head.mat", (0.45, 0.47, 0.52))
    material(f"{fx}/mat_fx_hammer_handle.mat", (0.75, 0.52, 0.3))
    write_json(f"{fx}/fx_hammer_head.mesh", cube(0.3, 0.14, 0.14).json())
    write_json(f"{fx}/fx_hammer_handle.mesh", cube(0.06, 0.42, 0.06).json())
    with open(f"{fx}/fx_dust.png", "wb") as f:
        f.write(png(32, 32, lambda x, y: [1, 1, 1, max(0.0, 1 - math.hypot(x - 15.5, y - 15.5) / 15.5) ** 1.5]))
    write_json(f"{fx}/mat_fx_dust.mat", {"shader": "Particles/Standard Unlit",
                                         "properties": {"_MainTex": {"$asset": "FX/fx_dust"}}}, compact=False)
    write_json(f"{fx}/fx_hammer.anim", clip("ido_hammer", 0.5, [
        ("Hammer", "localEulerAngles.z", [(0, 40), (0.3, 35), (0.4, -25), (0.5, 40)]),
    ]), compact=False)
    write_json(f"{fx}/fx_knock.controller", {
        "$type": "AnimatorController",
        "layers": [{"name": "Base Layer", "defaultState": "ido_hammer",
                    "states": [{"name": "ido_hammer", "clip": {"$asset": "FX/fx_hammer"}}]}],
    }, compact=False)
    write_json(f"{fx}/fx_construct.tpl", {
        "name": "fx_construct",
        "children": [
            {"name": "Dust", "position": [0, 0.1, 0], "components": [
                {"$type": "ParticleSystem", "duration": 1, "looping": True, "maxParticles": 40,
                 "startLifetime": {"min": 0.6, "max": 1.1}, "startSpeed": {"min": 0.4, "max": 0.9},
                 "startSize": {"min": 0.2, "max": 0.42}, "startRotation": {"min": 0, "max": 360},
                 "startColor": {"min": "#E8D9C2D0", "max": "#FFFFFFE0"}, "gravityModifier": -0.05,
                 "rateOverTime": 14, "shape": {"shapeType": 1, "radius": 0.6},
                 "colorOverLifetime": {"keys": [{"time": 0, "color": "#FFFFFFFF"},
                                                {"time": 0.6, "color": "#FFFFFFC0"},
                                                {"time": 1, "color": "#FFFFFF00"}]}},
                {"$type": "ParticleSystemRenderer", "sharedMaterials": [{"$asset": "FX/mat_fx_dust"}]}]},
            {"name": "Knock", "position": [0.45, 1.45, -0.35], "components": [
                {"$type": "Animator", "controller": {"$asset": "FX/fx_knock"}}],
             "children": [{"name": "Hammer", "rotation": [0, 0, 40], "children": [
                 part("Handle", "FX/fx_hammer_handle", ["FX/mat_fx_hammer_handle"], (0, 0, 0)),
                 part("Head", "FX/fx_hammer_head", ["FX/mat_fx_hammer_head"], (0, 0.4, 0)),
             ]}]},
        ],
    }, compact=False)


def footprint_size(house):
    return (house["max"][0] - house["min"][0] + 1, house["max"][1] - house["min"][1] + 1)


def house_panel(path, house):
    """The panel over a house: its costs and the buy button, then the building bar."""
    costs = house["costs"]
    slots = []
    for i in range(3):
        slot = f"cost{i}"
        slots.append({"name": slot, "components": [
            {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 44],
             "anchoredPosition": [(i - (len(costs) - 1) / 2) * 104, 0]}],
            "children": [
                {"name": "img_icon", "components": [
                    {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                     "sizeDelta": [38, 38], "anchoredPosition": [-28, 0]},
                    {"$type": "Image", "sprite": {"$asset": "Customer/gold"}, "raycastTarget": False}]},
                {"name": "lbl_num", "components": [
                    {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                     "sizeDelta": [64, 44], "anchoredPosition": [20, 0]},
                    {"$type": "Text", "text": "0", "fontSize": 30, "fontStyle": 1, "color": "#6B4A2B",
                     "alignment": 3, "horizontalOverflow": 1, "raycastTarget": False}]}]})
    width = max(150, 104 * len(costs) + 24)
    return {
        "name": "Panel", "position": [0, 2.2, -0.2], "rotation": [CAMERA_PITCH, 0, 0], "scale": [0.009, 0.009, 0.009],
        "components": [{"$type": "RectTransform", "sizeDelta": [width, 150]}, {"$type": "Canvas", "renderMode": 2},
                       {"$type": "GraphicRaycaster"},
                       {"$type": "HouseUI", "_canvas": {"$ref": f"{path}", "component": "Canvas"},
                        "_buyUI": {"$ref": f"{path}/buy"},
                        "_costRoot": {"$ref": f"{path}/buy/costs", "component": "Transform"},
                        "_btnBuy": {"$ref": f"{path}/buy/btn_buy", "component": "Button"},
                        "_builtUI": {"$ref": f"{path}/built"},
                        "_builtSlider": {"$ref": f"{path}/built/bar", "component": "Slider"},
                        "_builtLabel": {"$ref": f"{path}/built/lbl_built", "component": "RichText"}}],
        "children": [
            {"name": "buy", "components": [
                {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
             "children": [
                 {"name": "bg", "components": [
                     {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                      "sizeDelta": [0, 60], "anchoredPosition": [0, 0]},
                     {"$type": "Image", "sprite": {"$asset": "Level/ui_round"}, "type": 1, "color": "#FFF8EEF2",
                      "raycastTarget": False}]},
                 {"name": "costs", "components": [
                     {"$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [0, 60],
                      "anchoredPosition": [0, -30]}],
                  "children": slots},
                 {"name": "btn_buy", "components": [
                     {"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [140, 66],
                      "anchoredPosition": [0, 40]},
                     {"$type": "Image", "sprite": {"$asset": "Level/ui_round"}, "type": 1, "color": "#4FCF7A"},
                     {"$type": "Button"}, {"$type": "QvGrey"}],
                  "children": [{"name": "lbl_buy", "components": [
                      {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      {"$type": "RichText", "text": "建造", "fontSize": 34, "fontStyle": 1, "color": "#FFFFFF",
                       "alignment": 4, "raycastTarget": False, "outlineColor": "#2E7D4FD0", "outlineWidth": 2}]}]},
             ]},
            {"name": "built", "active": False, "components": [
                {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
             "children": [
                 {"name": "lbl_built", "components": [
                     {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [260, 40],
                      "anchoredPosition": [0, 6]},
                     {"$type": "RichText", "text": "BUILDING... ", "fontSize": 28, "fontStyle": 1, "color": "#FFFFFF",
                      "alignment": 4, "horizontalOverflow": 1, "raycastTarget": False,
                      "outlineColor": "#5A3A22E0", "outlineWidth": 3}]},
                 {"name": "bar", "components": [
                     {"$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [170, 20],
                      "anchoredPosition": [0, -26]},
                     {"$type": "Image", "sprite": {"$asset": "Level/ui_round"}, "type": 1, "color": "#3A3344D0",
                      "raycastTarget": False},
                     {"$type": "Slider", "fillRect": {"$ref": f"{path}/built/bar/fill", "component": "RectTransform"},
                      "value": 0}],
                  "children": [{"name": "fill", "components": [
                      {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
                      {"$type": "Image", "sprite": {"$asset": "Level/ui_round"}, "type": 1, "color": "#FFC94D",
                       "raycastTarget": False}]}]},
             ]},
        ],
    }


def house_node(house, parent_path):
    n = house["id"]
    name = f"House_{n}"
    path = f"{parent_path}/{name}"
    (x0, y0), (x1, y1) = house["min"], house["max"]
    a, b = cell_position(x0, y0), cell_position(x1, y1)
    centre = [(a[0] + b[0]) / 2, 0, (a[2] + b[2]) / 2]
    w, d = footprint_size(house)
    walls = f"Level/mat_ido_house_{n}_walls"
    trim = f"Level/mat_ido_house_{n}_trim"
    front = -(d - 0.6) / 2 - 0.02
    stage_walls = {"name": "Walls", "children": [
        part("Walls", f"Level/ido_house_{n}_walls", [walls]),
        part("Door", "Level/ido_door", ["Level/mat_ido_door"], (0, 0.14, front)),
        part("WindowL", "Level/ido_window", ["Level/mat_ido_window"], (-(w - 0.5) / 2 + 0.3, 0.62, front)),
        part("WindowR", "Level/ido_window", ["Level/mat_ido_window"], ((w - 0.5) / 2 - 0.3, 0.62, front)),
    ]}
    stage_roof = {"name": "Roof", "position": [0, 1.14, 0], "children": [
        part("Roof", f"Level/ido_house_{n}_roof", [f"Level/mat_ido_house_{n}_roof"])]}
    stage_found = {"name": "Foundation", "children": [part("Base", f"Level/ido_house_{n}_found", ["Level/mat_ido_found"])]}
    site = {"name": "Site", "components": [
        {"$type": "BuiltItem", "_objBuiltTile": {"$ref": f"{path}/Site/Tile"},
         "_fxBuiltEffect": {"$ref": f"{path}/Site/Fx", "component": "Transform"}}],
        "children": [
            {"name": "Tile", "active": False, "children": [
                part("Pad", f"Level/ido_house_{n}_site", ["Level/mat_ido_site"], (0, 0.01, 0)),
                part("PostL", "Level/ido_post", [trim], (-w / 2 + 0.15, 0, -d / 2 + 0.15)),
                part("PostR", "Level/ido_post", [trim], (w / 2 - 0.15, 0, -d / 2 + 0.15)),
                part("PostBL", "Level/ido_post", [trim], (-w / 2 + 0.15, 0, d / 2 - 0.15)),
                part("PostBR", "Level/ido_post", [trim], (w / 2 - 0.15, 0, d / 2 - 0.15)),
            ]},
            {"name": "Fx", "active": False},
        ]}
    return {
        "name": name, "position": centre,
        "components": [
            {"$type": "HouseAttributes", "_houseAnchor": [0, 0, 0], "_houseSize": [w - 0.5, 1, d - 0.5],
             "_builtItem": {"$ref": f"{path}/Site", "component": "BuiltItem"},
             "_houseUI": {"$ref": f"{path}/Panel", "component": "HouseUI"},
             "_modelItem": {"$ref": f"{path}/Model", "component": "ConstructionItem"},
             "_costItems": [{"rewardType": t, "rewardNum": c, "rewardId": i} for t, c, i in house["costs"]],
             "_builtDuration": house["seconds"]},
            {"$type": "House", "initState": 0, "_id": n},
        ],
        "children": [
            {"name": "Model", "components": [
                {"$type": "ConstructionItem", "_multi": True,
                 "_meshes": [{"$ref": f"{path}/Model/Foundation"}, {"$ref": f"{path}/Model/Walls"},
                             {"$ref": f"{path}/Model/Roof"}]}],
             "children": [stage_found, stage_walls, stage_roof]},
            site,
            house_panel(f"{path}/Panel", house),
        ],
    }


# Icons of the materials -----------------------------------------------------------------

def write_material_icons(customer):
    def coin(x, y):
        r = math.hypot(x - 31.5, y - 31.5)
        if r > 29:
            return [0, 0, 0, 0]
        rim = r > 24
        shine = 0.12 if (x - 22) ** 2 + (y - 42) ** 2 < 60 else 0
        c = [0.93, 0.62, 0.1] if rim else [1.0, 0.8 + shine, 0.22 + shine]
        if not rim and abs(x - 31.5) < 4 and abs(y - 31.5) < 12:
            c = [0.93, 0.62, 0.1]
        return c + [1.0]

    def log(x, y):
        # A log seen from its end and side: bark, and the cut with its rings.
        cx, cy = 40.0, 32.0
        r = math.hypot(x - cx, y - cy)
        if r < 17:
            ring = int(r / 4) % 2
            return ([0.96, 0.82, 0.56] if ring == 0 else [0.88, 0.7, 0.44]) + [1.0]
        if r < 20:
            return [0.5, 0.32, 0.18, 1.0]
        if 12 < y < 52 and 6 < x < cx:
            return [0.62, 0.4, 0.23, 1.0] if (y // 6) % 2 else [0.55, 0.35, 0.2, 1.0]
        return [0, 0, 0, 0]

    def stone(x, y):
        u, v = (x - 32) / 27, (y - 28) / 21
        if u * u + v * v > 1 or y < 8:
            return [0, 0, 0, 0]
        light = 0.12 * max(0.0, v) + 0.08 * max(0.0, -u)
        edge = u * u + v * v > 0.8
        base = 0.52 if edge else 0.64
        return [base + light, base + 0.02 + light, base + 0.07 + light, 1.0]

    for name, pixel in (("gold", coin), ("material_01", log), ("material_02", stone)):
        with open(f"{customer}/{name}.png", "wb") as f:
            f.write(png(64, 64, pixel))
        write_json(f"{customer}/{name}.sprites", {"sprites": [{"name": name, "rect": [0, 0, 64, 64],
                                                                "pivot": [0.5, 0.5]}]})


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
                            "clearprefabIndex": "gwsb".index(kind) + 1 if kind != "." else 0,
                            "m_preClearprefabIndex": "gwsb".index(kind) + 1 if kind != "." else 0}
                    node = {"name": name, "position": [cx - (CELLS - 1) / 2, 0, cy - (CELLS - 1) / 2],
                            "components": [area]}
                    if kind != ".":
                        area["clearItem"] = {"$ref": f"{path}/item", "component": "ClearItem"}
                        area["sliderCanvas"] = {"$ref": f"{path}/Bar"}
                        area["clearSlider"] = {"$ref": f"{path}/Bar/Slider", "component": "Slider"}
                        area["awardTips"] = {"$ref": f"{path}/Bar/Tip", "component": "Transform"}
                        item = {"$type": "ClearItem", "clearItemType": TYPES[kind],
                                "totalClearTime": CLEAR_TIMES.get(kind, 0), "itemId": f"ClearItemId_{x}_{y}",
                                "areaId": {"x": x, "y": y}, "size": {"x": 1, "y": 1},
                                "areaItemList": [{"$ref": path, "component": "AreaItem"}],
                                "itemObj": {"$ref": f"{path}/item/model"}}
                        if kind in REWARDS:
                            item["rewardItem"] = {"rewardType": REWARDS[kind][0], "rewardNum": REWARDS[kind][1],
                                                  "rewardId": 0}
                        model = box_model(path, BOXES[(x, y)]) if kind == "b" else item_model(kind, rng)
                        node["children"] = [
                            {"name": "item", "components": [item], "children": [model]},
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
    buildings = find(children, "BuildingRoot")
    if buildings is None:
        buildings = {"name": "BuildingRoot", "position": [0, 0, 0]}
        children.append(buildings)
    buildings["children"] = [house_node(h, "IdoWorld/BuildingRoot") for h in HOUSES]
    world["children"] = [c for c in children if not c.get("name", "").startswith("Tree") and c.get("name") != "Scenery"]
    world["children"].append(scenery())
    rig = find(roots, "IdoCameraRig")
    if rig is None:
        raise SystemExit("the scene has no IdoCameraRig")
    camera = find(rig.setdefault("children", []), "Main Camera")
    if camera is None:
        raise SystemExit("the idle camera rig has no Main Camera")
    # Taps on the boxes (the default layer) reach them through the event system.
    set_component(camera, {"$type": "PhysicsRaycaster", "eventMask": 1})
    list_path = "IdoCameraRig/Main Camera/WorldList"
    set_component(players, {"$type": "PlayerMgr", "scrollView": {"$ref": list_path, "component": "WorldScrollView"}})
    for component in rig.get("components", []):  # the camera's pinch pauses the list's scrolling
        if component.get("$type") == "CameraScalePinch":
            component["WorldScrollView"] = {"$ref": list_path, "component": "WorldScrollView"}
    rig["children"] = [c for c in rig["children"] if c.get("name") != "WorldList"]
    camera["children"] = [c for c in camera.get("children", []) if c.get("name") != "WorldList"] + \
        [world_list(list_path)]


def tree(name, position, size, rng):
    crown = rng.choice(["Level/mat_crown", "Level/mat_leaf"])
    h = 1.2 * size
    return {"name": name, "position": position, "rotation": [0, rng.uniform(0, 360), 0], "children": [
        part("Trunk", "Level/mesh_cylinder", ["Level/mat_trunk"], (0, h / 2, 0), scale=(0.3 * size, h, 0.3 * size)),
        part("Crown", "Level/mesh_sphere", [crown], (0, h + 0.55 * size, 0), scale=(1.5 * size, 1.35 * size, 1.5 * size)),
        part("Top", "Level/mesh_sphere", [crown], (0.15 * size, h + 1.05 * size, 0.1 * size),
             scale=(0.95 * size, 0.85 * size, 0.95 * size)),
    ]}


def scenery():
    """Trees and bushes around the map, so the view beyond its edges is a meadow, not a void."""
    rng = random.Random(5)
    nodes = []
    edge = SIZE / 2 + 0.9
    for i in range(16):  # along the far edge, two loose rows
        x = -15 + i * 2.0 + rng.uniform(-0.5, 0.5)
        nodes.append(tree(f"TreeN{i}", [round(x, 2), 0, round(edge + 0.6 + rng.uniform(0, 1.2), 2)], rng.uniform(0.8, 1.15), rng))
        if i % 2 == 0:
            nodes.append(tree(f"TreeM{i}", [round(x + 1, 2), 0, round(edge + 3.2 + rng.uniform(0, 1.5), 2)],
                              rng.uniform(0.9, 1.3), rng))
    for side in (-1, 1):  # along the sides
        for j in range(9):
            z = -9 + j * 2.2 + rng.uniform(-0.4, 0.4)
            nodes.append(tree(f"Tree{'W' if side < 0 else 'E'}{j}", [round(side * (edge + 0.5 + rng.uniform(0, 0.8)), 2), 0,
                                                                     round(z, 2)], rng.uniform(0.75, 1.05), rng))
    for k in range(12):  # bushes by the paths' ends
        x = rng.choice([-1, 1]) * rng.uniform(1.4, 3.5)
        z = edge + rng.uniform(-0.2, 1.0)
        sz = rng.uniform(0.35, 0.6)
        nodes.append(part(f"Bush{k}", "Level/mesh_sphere", ["Level/mat_leaf"], (round(x, 2), sz * 0.35, round(z, 2)),
                          scale=(sz * 1.4, sz, sz * 1.3)))
    return {"name": "Scenery", "children": nodes}


# The world list sits in front of the idle camera, over the bottom of the screen: a
# world-space canvas one pixel a unit, scaled to cover the bottom LIST_PIXELS of the view at
# LIST_DISTANCE, with one slot per worker; the workers stand on the slots, in front of a
# soft strip.
LIST_DISTANCE = 8.0
LIST_PIXELS = 210
SCREEN = (750, 1334)


def world_list(path):
    units_per_pixel = 2 * LIST_DISTANCE * math.tan(math.radians(CAMERA_FOV / 2)) / SCREEN[1]
    centre_y = -(SCREEN[1] / 2 - LIST_PIXELS / 2) * units_per_pixel
    slot = {"name": "slot", "components": [
        {"$type": "RectTransform", "sizeDelta": [170, 190], "pivot": [0.5, 0]},
        {"$type": "LayoutElement", "preferredWidth": 170, "preferredHeight": 190}]}
    strip_w, strip_h = SCREEN[0] * units_per_pixel, (LIST_PIXELS - 16) * units_per_pixel
    return {
        "name": "WorldList", "position": [0, 0, 0],
        "components": [{"$type": "WorldScrollView", "spacing": 0.35,
                        "PetScrollView": {"$ref": f"{path}/Canvas/Scroll", "component": "ScrollRect"}}],
        "children": [
            {"name": "Rect"},
            {"name": "Strip", "position": [0, centre_y * (LIST_DISTANCE + 0.6) / LIST_DISTANCE, LIST_DISTANCE + 0.6],
             "scale": [strip_w * (LIST_DISTANCE + 0.6) / LIST_DISTANCE, strip_h * (LIST_DISTANCE + 0.6) / LIST_DISTANCE,
                       0.02],
             "components": [{"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
                            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Level/mat_ido_list"}]}]},
            {"name": "Canvas", "position": [0, centre_y, LIST_DISTANCE],
             "scale": [units_per_pixel, units_per_pixel, units_per_pixel],
             "components": [{"$type": "RectTransform", "sizeDelta": [SCREEN[0], LIST_PIXELS]},
                            {"$type": "Canvas", "renderMode": 2}, {"$type": "GraphicRaycaster"}],
             "children": [{"name": "Scroll", "components": [
                 {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"$type": "Image", "color": "#FFFFFF00"},
                 {"$type": "RectMask2D"},
                 {"$type": "ScrollRect", "horizontal": True, "vertical": False, "movementType": 2,
                  "content": {"$ref": f"{path}/Canvas/Scroll/content", "component": "RectTransform"},
                  "viewport": {"$ref": f"{path}/Canvas/Scroll", "component": "RectTransform"}}],
                 "children": [{"name": "content", "components": [
                     {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                      "sizeDelta": [SCREEN[0], 0]},
                     {"$type": "HorizontalLayoutGroup", "spacing": 4, "childControlWidth": False,
                      "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                      "childAlignment": 6, "padding": {"left": 24, "right": 24, "top": 0, "bottom": 58}},
                     {"$type": "ContentSizeFitter", "horizontalFit": 2}],
                     "children": [slot]}]}]},
        ],
    }


def place_world_canvases(node):
    """A world-space canvas's rectangle places it: its RectTransform writes x and y of its
    local position from the anchored position (its parent has no rectangle), so the
    authored position's x and y go there."""
    comps = node.get("components", [])
    if any(c.get("$type") == "Canvas" and c.get("renderMode") == 2 for c in comps) and "position" in node:
        for c in comps:
            if c.get("$type") == "RectTransform":
                c["anchoredPosition"] = [node["position"][0], node["position"][1]]
    for child in node.get("children", []):
        place_world_canvases(child)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("assets")
    parser.add_argument("--scene", action="append", default=[], help="a scene to place the idle world in")
    args = parser.parse_args()
    bundles = os.path.join(args.assets, "bundles")
    write_item_assets(os.path.join(bundles, "Level"))
    write_box_assets(os.path.join(bundles, "Level"))
    os.makedirs(os.path.join(bundles, "FX"), exist_ok=True)
    write_house_assets(os.path.join(bundles, "Level"), os.path.join(bundles, "FX"))
    material(os.path.join(bundles, "Level", "mat_ido_list.mat"), (0.99, 0.9, 0.76), shader="Unlit/Color")
    os.makedirs(os.path.join(bundles, "Customer"), exist_ok=True)
    write_material_icons(os.path.join(bundles, "Customer"))
    write_toy_assets(os.path.join(bundles, "Character"), os.path.join(bundles, "Role"))
    rows = make_map()
    for path in args.scene:
        with open(path) as f:
            scene = json.load(f)
        place_world(scene, rows)
        for root in scene["roots"]:
            place_world_canvases(root)
        write_json(path, scene, compact=False)
    print("\n".join(reversed(rows)))


if __name__ == "__main__":
    main()
