{
 "name": "scene_002",
 "children": [
  {
   "name": "Ground",
   "position": [0, -0.1, 3],
   "scale": [16, 0.2, 18],
   "tag": "ParticleCollider",
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_floor"}]},
    {"$type": "BoxCollider"}
   ]
  },
  {
   "name": "Backdrop",
   "position": [0, 6, 9],
   "scale": [18, 14, 0.2],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_wall"}]}
   ]
  },
  {
   "name": "Skirting",
   "position": [0, 0.3, 8.85],
   "scale": [18, 0.6, 0.12],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_trim"}]}
   ]
  },
  {
   "name": "Mat",
   "position": [0, 0.02, 3.2],
   "scale": [6.0, 0.04, 5.0],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_box"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_c"}]}
   ]
  },
  {
   "name": "Star1",
   "position": [-3.5, 5.5, 8.8],
   "scale": [0.45, 0.45, 0.1],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_a"}]}
   ]
  },
  {
   "name": "Star2",
   "position": [2.6, 7.2, 8.8],
   "scale": [0.35, 0.35, 0.1],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_a"}]}
   ]
  },
  {
   "name": "Star3",
   "position": [-1.0, 8.4, 8.8],
   "scale": [0.3, 0.3, 0.1],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_a"}]}
   ]
  },
  {
   "name": "Star4",
   "position": [4.2, 4.6, 8.8],
   "scale": [0.4, 0.4, 0.1],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_a"}]}
   ]
  },
  {
   "name": "Moon",
   "position": [-4.5, 8.6, 8.8],
   "scale": [1.3, 1.3, 0.1],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_trim"}]}
   ]
  },
  {
   "name": "Ball",
   "position": [3.0, 0.55, 5.4],
   "scale": [1.1, 1.1, 1.1],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "Scenes/mat_scene_002_b"}]}
   ]
  }
 ]
}
