#!/usr/bin/env python3
"""Puts the board of made toys into the making room of the game scene.

    tools/scripts/diy_board.py assets --scene assets/bundles/Level/idle.scene

The board hangs on the back wall left of the window, where the shelf was: a wooden panel
with two shelves, five columns a page. Its figures stand on the shelves; its view
("vcam_board") looks straight at it. The shelf's three little toys move to the window sill.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from idle_world import find, set_component, write_json  # noqa: E402

BOARD_LAYER = 12  # "DiyBoard"
ROWS, COLUMNS = 2, 5
COL_SPACE, ROW_SPACE = 0.75, 1.1
ORIGIN = [-3.95, 3.3, 8.72]  # the first slot's shelf, left end, in the room
WIDTH, HEIGHT = COL_SPACE * COLUMNS, ROW_SPACE * ROWS


def box(name, position, scale, material):
    return {"name": name, "position": [round(v, 3) for v in position], "scale": [round(v, 3) for v in scale],
            "components": [{"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
                           {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": material}]}]}


def board():
    cx = WIDTH / 2
    parts = [
        box("Panel", (cx, HEIGHT / 2 - 0.2, 0.12), (WIDTH + 0.3, HEIGHT + 0.25, 0.06), "Level/mat_board"),
        box("FrameTop", (cx, HEIGHT - 0.02, 0.08), (WIDTH + 0.42, 0.12, 0.12), "Level/mat_shelf"),
        box("FrameLeft", (-0.15, HEIGHT / 2 - 0.2, 0.08), (0.12, HEIGHT + 0.36, 0.12), "Level/mat_shelf"),
        box("FrameRight", (WIDTH + 0.15, HEIGHT / 2 - 0.2, 0.08), (0.12, HEIGHT + 0.36, 0.12), "Level/mat_shelf"),
    ]
    for j in range(ROWS):
        parts.append(box(f"Shelf{j}", (cx, ROW_SPACE * j - 0.05, -0.08), (WIDTH + 0.3, 0.08, 0.42), "Level/mat_shelf"))
    return {
        "name": "DiyBoard", "layer": BOARD_LAYER, "position": ORIGIN,
        "components": [
            {"$type": "BoxCollider", "center": [cx, HEIGHT / 2 - 0.2, 0], "size": [WIDTH + 0.4, HEIGHT + 0.4, 0.4]},
            {"$type": "DiyPlayerBoard", "lookVCam": {"$ref": "DiyVcams/vcam_board", "component": "VirtualCamera"},
             "rowCount": ROWS, "eachCount": COLUMNS, "rowSpace": ROW_SPACE, "colSpace": COL_SPACE, "reboundLerp": 5,
             "playerAngles": [0, 180, 0], "playerScale": 0.75,
             "arrowPoint": {"$ref": "DiyRoom/DiyBoard/ArrowPoint", "component": "Transform"}},
        ],
        "children": [{"name": "content"}, {"name": "ArrowPoint", "position": [cx, HEIGHT / 2 - 0.15, 0]},
                     {"name": "Look", "children": parts}],
    }


def place(scene):
    roots = scene["roots"]
    room = find(roots, "DiyRoom")
    vcams = find(roots, "DiyVcams")
    level = find(roots, "LevelMgr")
    if room is None or vcams is None or level is None:
        raise SystemExit("the scene has no making room, room views or controller")
    children = room.setdefault("children", [])
    shelf = find(children, "Shelf")
    toys = []
    if shelf is not None:  # the shelf's toys go to the window sill
        toys = [c for c in shelf.get("children", []) if c.get("name", "").startswith("Toy")]
        children.remove(shelf)
    if toys:
        sill = {"name": "SillToys", "position": [2.3, 4.58, 8.62], "children": []}
        for i, toy in enumerate(toys):
            toy = json.loads(json.dumps(toy))
            toy["position"] = [round(-0.85 + 0.85 * i, 3), 0, 0]
            toy["scale"] = [0.75, 0.75, 0.75]
            sill["children"].append(toy)
        children[:] = [c for c in children if c.get("name") != "SillToys"] + [sill]
    children[:] = [c for c in children if c.get("name") != "DiyBoard"] + [board()]
    # The board's view: straight at it, far enough back for a page of five columns.
    centre = [ORIGIN[0] + WIDTH / 2, ORIGIN[1] + HEIGHT / 2 - 0.15, ORIGIN[2]]
    view = {"name": "vcam_board", "position": [round(centre[0], 3), round(centre[1] + 0.3, 3), 0.7],
            "rotation": [2, 0, 0],
            "components": [{"$type": "VirtualCamera", "priority": 10,
                            "lens": {"fieldOfView": 52, "orthographicSize": 5, "nearClipPlane": 0.3,
                                     "farClipPlane": 120, "dutch": 0}}]}
    vcams["children"] = [c for c in vcams.get("children", []) if c.get("name") != "vcam_board"] + [view]
    for component in level.get("components", []):
        if component.get("$type") == "LevelMgr":
            component["diyPlayerBoard"] = {"$ref": "DiyRoom/DiyBoard", "component": "DiyPlayerBoard"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("assets")
    parser.add_argument("--scene", action="append", default=[])
    args = parser.parse_args()
    level = os.path.join(args.assets, "bundles", "Level")
    with open(os.path.join(level, "mat_board.mat"), "w") as f:
        json.dump({"shader": "Standard", "properties": {"_Color": [0.86, 0.7, 0.52, 1], "_Glossiness": 0.1}}, f,
                  indent=1)
        f.write("\n")
    for path in args.scene:
        with open(path) as f:
            scene = json.load(f)
        place(scene)
        write_json(path, scene, compact=False)


if __name__ == "__main__":
    main()
