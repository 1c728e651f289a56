{
 "name": "toy_colour_002",
 "components": [{"$type": "ColorSortCtrl", "MatSortList": [1, 2, 3, 4, 5, 0]}],
 "children": [
  {
   "name": "cam_0",
   "position": [0.25, 3.0, -6.2],
   "rotation": [18, 0, 0],
   "components": [
    {
     "$type": "VirtualCamera",
     "priority": 10,
     "lens": {"fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120}
    }
   ]
  },
  {
   "name": "cam_1",
   "position": [0.25, 3.0, -6.2],
   "rotation": [18, 0, 0],
   "components": [
    {
     "$type": "VirtualCamera",
     "priority": 10,
     "lens": {"fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120}
    }
   ]
  },
  {
   "name": "cam_2",
   "position": [0.25, 3.0, -6.2],
   "rotation": [18, 0, 0],
   "components": [
    {
     "$type": "VirtualCamera",
     "priority": 10,
     "lens": {"fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120}
    }
   ]
  },
  {
   "name": "cam_3",
   "position": [0.25, 3.0, -6.2],
   "rotation": [18, 0, 0],
   "components": [
    {
     "$type": "VirtualCamera",
     "priority": 10,
     "lens": {"fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120}
    }
   ]
  },
  {
   "name": "cam_4",
   "position": [0.25, 3.0, -6.2],
   "rotation": [18, 0, 0],
   "components": [
    {
     "$type": "VirtualCamera",
     "priority": 10,
     "lens": {"fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120}
    }
   ]
  },
  {
   "name": "cam_5",
   "position": [0.25, 3.0, -6.2],
   "rotation": [18, 0, 0],
   "components": [
    {
     "$type": "VirtualCamera",
     "priority": 10,
     "lens": {"fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120}
    }
   ]
  },
  {
   "name": "Solver",
   "components": [{"$type": "ParticleSolver", "collisionLayers": 1, "iterations": 3}, {"$type": "SolverFixedUpdater"}],
   "children": [
    {
     "name": "Softbody",
     "scale": [1.01, 1.01, 1.01],
     "layer": 10,
     "components": [
      {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_toy_colour_002"}},
      {
       "$type": "MeshRenderer",
       "sharedMaterials": [
        {"$asset": "prop/mat_twin_part"},
        {"$asset": "prop/mat_twin_part"},
        {"$asset": "prop/mat_twin_part"},
        {"$asset": "prop/mat_twin_part"},
        {"$asset": "prop/mat_twin_part"},
        {"$asset": "prop/mat_twin_part"}
       ]
      },
      {"$type": "MeshCollider", "sharedMesh": {"$asset": "prop/mesh_toy_colour_002"}},
      {
       "$type": "PaintableTexture",
       "slot": 0,
       "group": 0,
       "width": 256,
       "height": 256,
       "startColor": "#FF6F91"
      },
      {"$type": "PaintableTexture", "slot": 1, "group": 1, "width": 256, "height": 256},
      {"$type": "PaintableTexture", "slot": 2, "group": 2, "width": 256, "height": 256},
      {"$type": "PaintableTexture", "slot": 3, "group": 3, "width": 256, "height": 256},
      {"$type": "PaintableTexture", "slot": 4, "group": 4, "width": 256, "height": 256},
      {"$type": "PaintableTexture", "slot": 5, "group": 5, "width": 256, "height": 256},
      {
       "$type": "SoftBody",
       "enabled": false,
       "particleSpacing": 0.16,
       "clusterRadius": 2.5,
       "stiffness": 0.6,
       "linearDeformation": 0.6,
       "mass": 1.2,
       "damping": 1.5
      },
      {"$type": "ParticleAttachment", "enabled": false}
     ],
     "children": [
      {
       "name": "Trigger",
       "position": [0, 0.6, 0],
       "components": [
        {"$type": "SphereCollider", "radius": 0.8, "isTrigger": true},
        {"$type": "Rigidbody", "isKinematic": true},
        {"$type": "TriggerGround"}
       ]
      }
     ]
    }
   ]
  }
 ]
}
