{
 "name": "fx_construct",
 "children": [
  {
   "name": "Dust",
   "position": [
    0,
    0.1,
    0
   ],
   "components": [
    {
     "$type": "ParticleSystem",
     "duration": 1,
     "looping": true,
     "maxParticles": 40,
     "startLifetime": {
      "min": 0.6,
      "max": 1.1
     },
     "startSpeed": {
      "min": 0.4,
      "max": 0.9
     },
     "startSize": {
      "min": 0.2,
      "max": 0.42
     },
     "startRotation": {
      "min": 0,
      "max": 360
     },
     "startColor": {
      "min": "#E8D9C2D0",
      "max": "#FFFFFFE0"
     },
     "gravityModifier": -0.05,
     "rateOverTime": 14,
     "shape": {
      "shapeType": 1,
      "radius": 0.6
     },
     "colorOverLifetime": {
      "keys": [
       {
        "time": 0,
        "color": "#FFFFFFFF"
       },
       {
        "time": 0.6,
        "color": "#FFFFFFC0"
       },
       {
        "time": 1,
        "color": "#FFFFFF00"
       }
      ]
     }
    },
    {
     "$type": "ParticleSystemRenderer",
     "sharedMaterials": [
      {
       "$asset": "FX/mat_fx_dust"
      }
     ]
    }
   ]
  },
  {
   "name": "Knock",
   "position": [
    0.45,
    1.45,
    -0.35
   ],
   "components": [
    {
     "$type": "Animator",
     "controller": {
      "$asset": "FX/fx_knock"
     }
    }
   ],
   "children": [
    {
     "name": "Hammer",
     "rotation": [
      0,
      0,
      40
     ],
     "children": [
      {
       "name": "Handle",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "FX/fx_hammer_handle"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "FX/mat_fx_hammer_handle"
          }
         ]
        }
       ]
      },
      {
       "name": "Head",
       "position": [
        0,
        0.4,
        0
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "FX/fx_hammer_head"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "FX/mat_fx_hammer_head"
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
