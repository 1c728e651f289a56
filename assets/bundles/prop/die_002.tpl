{
  "name": "die_002",
  "children": [
    {"name": "Left", "position": [-0.45, 0.25, -0.9], "rotation": [-90, 0, 0],
     "components": [
       {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_wrapper_half"}},
       {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_wrapper_002_left"},
                                                     {"$asset": "prop/mat_wrapper_back"}]}
     ]},
    {"name": "Right", "position": [0.45, 0.25, -0.9], "rotation": [-90, 0, 0],
     "components": [
       {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_wrapper_half"}},
       {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_wrapper_002_right"},
                                                     {"$asset": "prop/mat_wrapper_back"}]}
     ]}
  ]
}
