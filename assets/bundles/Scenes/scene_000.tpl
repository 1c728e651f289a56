{
 "name": "scene_000",
 "children": [
  {
   "name": "Ground",
   "position": [0, -0.1, 3],
   "scale": [16, 0.2, 18],
   "tag": "ParticleCollider",
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_000_floor"}]},
    {"$type": "BoxCollider"}
   ]
  },
  {
   "name": "Backdrop",
   "position": [0, 6, 9],
   "scale": [18, 14, 0.2],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_000_wall"}]}
   ]
  },
  {
   "name": "Skirting",
   "position": [0, 0.3, 8.85],
   "scale": [18, 0.6, 0.12],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_000_trim"}]}
   ]
  },
  {
   "name": "BlockA",
   "position": [-3.0, 0.45, 4.5],
   "rotation": [0, 20, 0],
   "scale": [0.9, 0.9, 0.9],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_000_a"}]}
   ]
  },
  {
   "name": "BlockB",
   "position": [-2.2, 0.35, 5.6],
   "rotation": [0, -15, 0],
   "scale": [0.7, 0.7, 0.7],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_000_b"}]}
   ]
  },
  {
   "name": "BlockC",
   "position": [-2.7, 1.2, 4.6],
   "rotation": [0, 40, 0],
   "scale": [0.6, 0.6, 0.6],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_000_c"}]}
   ]
  },
  {
   "name": "Ball",
   "position": [3.2, 0.5, 5.0],
   "scale": [1.0, 1.0, 1.0],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_000_b"}]}
   ]
  },
  {
   "name": "Bush",
   "position": [4.6, 0.8, 7.2],
   "scale": [2.2, 1.6, 1.4],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_000_floor"}]}
   ]
  }
 ]
}
