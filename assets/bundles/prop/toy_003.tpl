{
  "name": "toy_003",
  "layer": 21,
  "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_toy_003"}},
    {"$type": "MeshRenderer", "sharedMaterials": [
      {"$asset": "prop/mat_toy_body"}, {"$asset": "prop/mat_toy_eye"}, {"$asset": "prop/mat_toy_cheek"},
      {"$asset": "prop/mat_toy_mouth"}, {"$asset": "prop/mat_toy_inner_ear"}, {"$asset": "prop/mat_toy_shine"}]},
    {"$type": "ToyColorInfo", "MatColors": [
      {"matIndex": 1, "matColor": "#3B292EFF"}, {"matIndex": 2, "matColor": "#FF9EB5FF"},
      {"matIndex": 3, "matColor": "#5C383DFF"}, {"matIndex": 4, "matColor": "#FFC7D4FF"},
      {"matIndex": 5, "matColor": "#FFFFFFFF"}]}
  ],
  "children": [
    {"name": "Mould", "layer": 20,
     "components": [
       {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_mould_003"}},
       {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_mould"}]},
       {"$type": "MeshCollider", "sharedMesh": {"$asset": "prop/mesh_mould_003_hull"}}
     ]}
  ]
}
