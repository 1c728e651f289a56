{
 "name": "scene_001",
 "children": [
  {
   "name": "Ground",
   "position": [0, -0.1, 3],
   "scale": [16, 0.2, 18],
   "tag": "ParticleCollider",
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_floor"}]},
    {"$type": "BoxCollider"}
   ]
  },
  {
   "name": "Backdrop",
   "position": [0, 6, 9],
   "scale": [18, 14, 0.2],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_wall"}]}
   ]
  },
  {
   "name": "Skirting",
   "position": [0, 0.3, 8.85],
   "scale": [18, 0.6, 0.12],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_trim"}]}
   ]
  },
  {
   "name": "PillowA",
   "position": [-3.2, 0.4, 5.2],
   "rotation": [0, 15, 0],
   "scale": [2.0, 0.8, 1.4],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_a"}]}
   ]
  },
  {
   "name": "PillowB",
   "position": [-2.4, 0.95, 5.6],
   "rotation": [10, -20, 0],
   "scale": [1.6, 0.7, 1.1],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_b"}]}
   ]
  },
  {
   "name": "PillowC",
   "position": [3.3, 0.45, 5.4],
   "rotation": [0, -25, 0],
   "scale": [1.8, 0.9, 1.2],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_c"}]}
   ]
  },
  {
   "name": "Rug",
   "position": [0, 0.02, 3.2],
   "scale": [5.0, 0.02, 5.0],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_cylinder"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_a"}]}
   ]
  },
  {
   "name": "Lamp",
   "position": [4.8, 2.4, 7.6],
   "scale": [0.9, 0.9, 0.9],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_b"}]}
   ]
  },
  {
   "name": "LampFoot",
   "position": [4.8, 1.0, 7.6],
   "scale": [0.14, 2.0, 0.14],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_cylinder"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_001_a"}]}
   ]
  }
 ]
}
