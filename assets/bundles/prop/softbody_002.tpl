{
 "name": "softbody_002",
 "children": [
  {
   "name": "Solver",
   "components": [
    {
     "$type": "ParticleSolver",
     "collisionLayers": 4194304,
     "iterations": 4
    },
    {
     "$type": "SolverFixedUpdater"
    }
   ],
   "children": [
    {
     "name": "Softbody",
     "layer": 8,
     "components": [
      {
       "$type": "MeshFilter",
       "sharedMesh": {
        "$asset": "prop/mesh_toy_colour_002"
       }
      },
      {
       "$type": "MeshRenderer",
       "sharedMaterials": [
        {
         "$asset": "prop/mat_toy_body"
        },
        {
         "$asset": "prop/mat_toy_eye"
        },
        {
         "$asset": "prop/mat_toy_cheek"
        },
        {
         "$asset": "prop/mat_toy_mouth"
        },
        {
         "$asset": "prop/mat_toy_inner_ear"
        },
        {
         "$asset": "prop/mat_toy_shine"
        }
       ]
      },
      {
       "$type": "SoftBody",
       "particleSpacing": 0.12,
       "sampling": 0,
       "clusterRadius": 2,
       "stiffness": 0.35,
       "linearDeformation": 0.6,
       "mass": 1,
       "damping": 3,
       "particleGroups": [
        {
         "name": "bottom",
         "center": [
          0,
          0.06,
          0
         ],
         "radius": 0.42
        },
        {
         "name": "right",
         "center": [
          0.76,
          0.5,
          0
         ],
         "radius": 0.3
        },
        {
         "name": "left",
         "center": [
          -0.76,
          0.5,
          0
         ],
         "radius": 0.3
        }
       ]
      },
      {
       "$type": "ParticleAttachment",
       "particleGroup": "bottom",
       "attachmentType": 0
      },
      {
       "$type": "ParticleAttachment",
       "particleGroup": "right",
       "attachmentType": 1,
       "stiffness": 0.35
      },
      {
       "$type": "ParticleAttachment",
       "particleGroup": "left",
       "attachmentType": 1,
       "stiffness": 0.35
      },
      {
       "$type": "ParticleFingerPicker",
       "solver": {
        "$ref": "Solver",
        "component": "ParticleSolver"
       },
       "radiusScale": 1.6
      },
      {
       "$type": "ParticleFingerDragger",
       "springStiffness": 1500,
       "springDamping": 60,
       "drawSpring": false
      },
      {
       "$type": "LineRenderer",
       "startWidth": 0.02,
       "endWidth": 0.02
      }
     ]
    }
   ]
  }
 ]
}
