{
 "name": "Ravage",
 "components": [
  {
   "$type": "StepFlowchart",
   "IsAutoStartUp": true,
   "Parameters": [
    {
     "Type": 7,
     "Name": "objPlayer"
    },
    {
     "Type": 3,
     "Name": "isSquishy"
    },
    {
     "Type": 3,
     "Name": "isTape"
    },
    {
     "Type": 3,
     "Name": "isCandyFloss"
    },
    {
     "Type": 3,
     "Name": "isGrooveBox"
    },
    {
     "Type": 1,
     "Name": "ToyType"
    },
    {
     "Type": 7,
     "Name": "GoModel"
    },
    {
     "Type": 7,
     "Name": "RavageToyPos",
     "GameObjectValue": {
      "$ref": "RavageToyPos"
     }
    },
    {
     "Type": 7,
     "Name": "ColliderPool",
     "GameObjectValue": {
      "$ref": "ColliderPool"
     }
    },
    {
     "Type": 7,
     "Name": "tapeToyPos",
     "GameObjectValue": {
      "$ref": "tapeToyPos"
     }
    }
   ],
   "Contents": [
    {
     "Name": "初始化",
     "Description": "The saved toy is rebuilt; the view comes close to it.",
     "Operations": [
      {
       "$type": "StepInitRavage",
       "Name": "Rebuild",
       "candyFlossPoint": {
        "$ref": "CandyFlossPoint",
        "component": "Transform"
       },
       "grooveBoxPoint": {
        "$ref": "GrooveBoxPoint",
        "component": "Transform"
       }
      },
      {
       "$type": "SwitchCamera",
       "Name": "Close in",
       "switchCamera": {
        "$ref": "vcam_ravage",
        "component": "VirtualCamera"
       },
       "switchPriority": 20,
       "switchStyle": 1,
       "switchTime": 0.6
      }
     ],
     "Wireds": [
      {
       "Left": -1,
       "Right": 1
      },
      {
       "Left": -1,
       "Right": 0
      }
     ]
    },
    {
     "Name": "蹂躏软体",
     "Description": "A squishy toy is squeezed with fingers, taps and the hands.",
     "Operations": [
      {
       "$type": "IfBoolean",
       "Name": "Squishy?",
       "Parameter": {
        "ParameterName": "isSquishy"
       }
      },
      {
       "$type": "RavageToyStep",
       "Name": "Squeeze",
       "HandGo": {
        "$ref": "Hands"
       },
       "ColliderBall": {
        "$ref": "ColliderBall"
       },
       "HandMoveTime": 0.6
      }
     ],
     "Wireds": [
      {
       "Left": -1,
       "Right": 0
      },
      {
       "Option": 1,
       "Left": 0,
       "Right": 1
      }
     ]
    },
    {
     "Name": "清理",
     "Description": "Back to the making room.",
     "Operations": [
      {
       "$type": "StepDisposeRavage",
       "Name": "Dispose"
      }
     ],
     "Wireds": [
      {
       "Left": -1,
       "Right": 0
      }
     ]
    }
   ]
  }
 ],
 "children": [
  {
   "name": "Light",
   "rotation": [
    35,
    -25,
    0
   ],
   "components": [
    {
     "$type": "Light",
     "type": 0,
     "color": "#FFF4EA",
     "intensity": 1.0
    }
   ]
  },
  {
   "name": "vcam_ravage",
   "position": [
    0,
    2.2,
    -5.6
   ],
   "rotation": [
    12,
    0,
    0
   ],
   "components": [
    {
     "$type": "VirtualCamera",
     "priority": 20,
     "lens": {
      "fieldOfView": 42,
      "nearClipPlane": 0.3,
      "farClipPlane": 120
     }
    }
   ]
  },
  {
   "name": "Cushion",
   "position": [
    0,
    -0.07,
    0
   ],
   "children": [
    {
     "name": "Rim",
     "position": [
      0,
      0,
      0
     ],
     "scale": [
      2.5,
      0.1,
      2.5
     ],
     "components": [
      {
       "$type": "MeshFilter",
       "sharedMesh": {
        "$asset": "Level/mesh_cylinder"
       }
      },
      {
       "$type": "MeshRenderer",
       "sharedMaterials": [
        {
         "$asset": "DiyMethod/mat_cushion_rim"
        }
       ]
      }
     ]
    },
    {
     "name": "Top",
     "position": [
      0,
      0.02,
      0
     ],
     "scale": [
      2.3,
      0.1,
      2.3
     ],
     "components": [
      {
       "$type": "MeshFilter",
       "sharedMesh": {
        "$asset": "Level/mesh_cylinder"
       }
      },
      {
       "$type": "MeshRenderer",
       "sharedMaterials": [
        {
         "$asset": "DiyMethod/mat_cushion"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "Floor",
   "layer": 22,
   "position": [
    0,
    -0.27,
    0
   ],
   "components": [
    {
     "$type": "BoxCollider",
     "size": [
      6,
      0.5,
      6
     ]
    }
   ]
  },
  {
   "name": "RavageToyPos",
   "children": [
    {
     "name": "Quad"
    }
   ]
  },
  {
   "name": "ColliderPool"
  },
  {
   "name": "ColliderBall",
   "active": false,
   "tag": "ParticleCollider",
   "layer": 22,
   "components": [
    {
     "$type": "SphereCollider",
     "radius": 0.16
    }
   ]
  },
  {
   "name": "CandyFlossPoint",
   "position": [
    0,
    0.3,
    0
   ]
  },
  {
   "name": "GrooveBoxPoint",
   "position": [
    0,
    0.3,
    0
   ]
  },
  {
   "name": "tapeToyPos",
   "position": [
    0,
    0.5,
    0
   ]
  },
  {
   "name": "Hands",
   "active": false,
   "components": [
    {
     "$type": "Animator",
     "controller": {
      "$asset": "DiyMethod/ravage_hands"
     }
    },
    {
     "$type": "FallToyCtrl",
     "rightPullPoint": {
      "$ref": "Hands/HandR/PullR",
      "component": "Transform"
     },
     "leftPullPoint": {
      "$ref": "Hands/HandL/PullL",
      "component": "Transform"
     }
    }
   ],
   "children": [
    {
     "name": "HandR",
     "position": [
      1.0,
      0.5,
      -0.25
     ],
     "children": [
      {
       "name": "Palm",
       "position": [
        0,
        0,
        0
       ],
       "scale": [
        0.26,
        0.36,
        0.3
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Fingers",
       "position": [
        -0.02,
        0.24,
        0
       ],
       "scale": [
        0.22,
        0.26,
        0.28
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Thumb",
       "position": [
        -0.07,
        -0.02,
        -0.17
       ],
       "scale": [
        0.1,
        0.2,
        0.1
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ],
       "rotation": [
        0,
        0,
        -30
       ]
      },
      {
       "name": "Cuff",
       "position": [
        0.2,
        -0.02,
        0
       ],
       "scale": [
        0.32,
        0.12,
        0.32
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_cylinder"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_cuff"
          }
         ]
        }
       ],
       "rotation": [
        0,
        0,
        90
       ]
      },
      {
       "name": "Collider",
       "active": false,
       "tag": "ParticleCollider",
       "layer": 22,
       "components": [
        {
         "$type": "SphereCollider",
         "center": [
          -0.02,
          0.05,
          0
         ],
         "radius": 0.24
        }
       ]
      },
      {
       "name": "PullR",
       "position": [
        -0.24,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "HandL",
     "position": [
      -1.0,
      0.5,
      -0.25
     ],
     "children": [
      {
       "name": "Palm",
       "position": [
        0,
        0,
        0
       ],
       "scale": [
        0.26,
        0.36,
        0.3
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Fingers",
       "position": [
        0.02,
        0.24,
        0
       ],
       "scale": [
        0.22,
        0.26,
        0.28
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Thumb",
       "position": [
        0.07,
        -0.02,
        -0.17
       ],
       "scale": [
        0.1,
        0.2,
        0.1
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ],
       "rotation": [
        0,
        0,
        30
       ]
      },
      {
       "name": "Cuff",
       "position": [
        -0.2,
        -0.02,
        0
       ],
       "scale": [
        0.32,
        0.12,
        0.32
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_cylinder"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_cuff"
          }
         ]
        }
       ],
       "rotation": [
        0,
        0,
        90
       ]
      },
      {
       "name": "Collider",
       "active": false,
       "tag": "ParticleCollider",
       "layer": 22,
       "components": [
        {
         "$type": "SphereCollider",
         "center": [
          0.02,
          0.05,
          0
         ],
         "radius": 0.24
        }
       ]
      },
      {
       "name": "PullL",
       "position": [
        0.24,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "HandTop",
     "position": [
      0,
      2.1,
      0
     ],
     "children": [
      {
       "name": "Palm",
       "position": [
        0,
        0,
        0.06
       ],
       "scale": [
        0.46,
        0.2,
        0.42
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Finger1",
       "position": [
        -0.15,
        -0.03,
        -0.2
       ],
       "scale": [
        0.1,
        0.1,
        0.26
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Finger2",
       "position": [
        -0.05,
        -0.03,
        -0.2
       ],
       "scale": [
        0.1,
        0.1,
        0.26
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Finger3",
       "position": [
        0.05,
        -0.03,
        -0.2
       ],
       "scale": [
        0.1,
        0.1,
        0.26
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Finger4",
       "position": [
        0.15,
        -0.03,
        -0.2
       ],
       "scale": [
        0.1,
        0.1,
        0.26
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ]
      },
      {
       "name": "Thumb",
       "position": [
        -0.26,
        -0.03,
        0.04
       ],
       "scale": [
        0.11,
        0.1,
        0.22
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_sphere"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_skin"
          }
         ]
        }
       ],
       "rotation": [
        0,
        25,
        0
       ]
      },
      {
       "name": "Cuff",
       "position": [
        0,
        0.2,
        0.32
       ],
       "scale": [
        0.34,
        0.3,
        0.34
       ],
       "components": [
        {
         "$type": "MeshFilter",
         "sharedMesh": {
          "$asset": "Level/mesh_cylinder"
         }
        },
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [
          {
           "$asset": "DiyMethod/mat_hand_cuff"
          }
         ]
        }
       ],
       "rotation": [
        -35,
        0,
        0
       ]
      },
      {
       "name": "Collider",
       "active": false,
       "tag": "ParticleCollider",
       "layer": 22,
       "components": [
        {
         "$type": "BoxCollider",
         "center": [
          0,
          -0.02,
          0.05
         ],
         "size": [
          0.72,
          0.22,
          0.62
         ]
        }
       ]
      }
     ]
    }
   ],
   "position": [
    0,
    0,
    -0.1
   ]
  }
 ]
}
