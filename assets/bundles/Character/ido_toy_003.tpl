{
 "name": "ido_toy_003",
 "components": [
  {
   "$type": "Animator",
   "controller": {
    "$asset": "Character/ido_toy"
   }
  }
 ],
 "children": [
  {
   "name": "Pivot",
   "children": [
    {
     "name": "Body",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "$type": "SkinnedMeshRenderer",
       "sharedMaterials": [
        {
         "$asset": "Character/mat_ido_toy_003"
        }
       ],
       "sharedMesh": {
        "$asset": "Character/ido_toy_003_body"
       }
      }
     ]
    },
    {
     "name": "EyeL",
     "position": [
      -0.1,
      0.36,
      -0.25
     ],
     "components": [
      {
       "$type": "MeshFilter",
       "sharedMesh": {
        "$asset": "Character/ido_eye"
       }
      },
      {
       "$type": "MeshRenderer",
       "sharedMaterials": [
        {
         "$asset": "Character/mat_ido_eye"
        }
       ]
      }
     ]
    },
    {
     "name": "CheekL",
     "position": [
      -0.19,
      0.28,
      -0.23
     ],
     "components": [
      {
       "$type": "MeshFilter",
       "sharedMesh": {
        "$asset": "Character/ido_cheek"
       }
      },
      {
       "$type": "MeshRenderer",
       "sharedMaterials": [
        {
         "$asset": "Character/mat_ido_cheek"
        }
       ]
      }
     ]
    },
    {
     "name": "EyeR",
     "position": [
      0.1,
      0.36,
      -0.25
     ],
     "components": [
      {
       "$type": "MeshFilter",
       "sharedMesh": {
        "$asset": "Character/ido_eye"
       }
      },
      {
       "$type": "MeshRenderer",
       "sharedMaterials": [
        {
         "$asset": "Character/mat_ido_eye"
        }
       ]
      }
     ]
    },
    {
     "name": "CheekR",
     "position": [
      0.19,
      0.28,
      -0.23
     ],
     "components": [
      {
       "$type": "MeshFilter",
       "sharedMesh": {
        "$asset": "Character/ido_cheek"
       }
      },
      {
       "$type": "MeshRenderer",
       "sharedMaterials": [
        {
         "$asset": "Character/mat_ido_cheek"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
