{
 "name": "Squishy",
 "components": [
  {
   "$type": "StepFlowchart",
   "IsAutoStartUp": true,
   "Parameters": [
    {"Type": 7, "Name": "PointOut", "GameObjectValue": {"$ref": "PointOut"}},
    {"Type": 7, "Name": "PointModel", "GameObjectValue": {"$ref": "PointModel"}},
    {"Type": 7, "Name": "GoOut"},
    {"Type": 7, "Name": "GoModel"},
    {"Type": 1, "Name": "ToyType", "IntegerValue": -1},
    {"Type": 7, "Name": "Dragger", "GameObjectValue": {"$ref": "Dragger"}},
    {"Type": 7, "Name": "ColorPen", "GameObjectValue": {"$ref": "ColourPen"}},
    {"Type": 8, "Name": "endColorTex"},
    {"Type": 7, "Name": "DrawColorCtrlGo", "GameObjectValue": {"$ref": "DrawColor"}},
    {"Type": 7, "Name": "ThrowPos", "GameObjectValue": {"$ref": "EndStage/ThrowPos"}},
    {"Type": 7, "Name": "EndScenePos", "GameObjectValue": {"$ref": "EndStage"}},
    {"Type": 7, "Name": "SoftBody"},
    {"Type": 7, "Name": "PickHand", "GameObjectValue": {"$ref": "EndStage/PickHand"}}
   ],
   "Contents": [
    {
     "Name": "选择模型",
     "Description": "The player picks a model; the view closes in on the work.",
     "Operations": [
      {"$type": "StepChooseModel", "Name": "Choose"},
      {
       "$type": "SwitchCamera",
       "Name": "Close in",
       "switchCamera": {"$ref": "vcam_squishy", "component": "VirtualCamera"},
       "switchPriority": 20,
       "switchStyle": 1,
       "switchTime": 0.8
      }
     ],
     "Wireds": [{"Left": -1, "Right": 1}, {"Left": -1, "Right": 0}]
    },
    {
     "Name": "撕开外围",
     "Description": "Holding tears the wrapper open; its rolls then go.",
     "Operations": [
      {
       "$type": "StepPaperOut",
       "Name": "Tear",
       "timerPaper": 1.6,
       "paper1": {"$ref": "PaperLeft", "component": "PaperScrollControl"},
       "paper2": {"$ref": "PaperRight", "component": "PaperScrollControl"}
      },
      {"$type": "SetActive", "Name": "Wrapper off", "Target": {"ParameterName": "GoOut"}, "IsActive": false}
     ],
     "Wireds": [{"Left": -1, "Right": 0}, {"Left": 0, "Right": 1}]
    },
    {
     "Name": "倒水",
     "Description": "The soap cup comes in, pours into the mould and goes.",
     "Operations": [
      {
       "$type": "SetActive",
       "Name": "Cup on",
       "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Pour/CupPivot"}},
       "IsActive": true
      },
      {
       "$type": "DOLocalMove",
       "Name": "Cup in",
       "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Pour/CupPivot"}},
       "MoveValue": [0.55, 2.05, 0],
       "Duration": 0.6,
       "EaseType": 9
      },
      {
       "$type": "StepPourSoap",
       "Name": "Pour",
       "FluidCamera": {"$ref": "FluidCamera"},
       "goRotate": {"$ref": "Pour/CupPivot"},
       "goCup": {"$ref": "Pour/CupPivot/Cup"},
       "fluidEmitter": {"$ref": "Pour/CupPivot/Emitter", "component": "ParticleEmitter"},
       "rotateSpeed": 100,
       "rotateMax": 125,
       "timeAll": 3.5
      },
      {
       "$type": "DOLocalMove",
       "Name": "Cup out",
       "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Pour/CupPivot"}},
       "MoveValue": [2.8, 2.05, 0],
       "Duration": 0.5,
       "EaseType": 8
      },
      {
       "$type": "SetActive",
       "Name": "Cup off",
       "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Pour/CupPivot"}},
       "IsActive": false
      }
     ],
     "Wireds": [
      {"Left": -1, "Right": 0},
      {"Left": 0, "Right": 1},
      {"Left": 1, "Right": 2},
      {"Left": 2, "Right": 3},
      {"Left": 3, "Right": 4}
     ]
    },
    {
     "Name": "玩具上色",
     "Description": "The toy's parts are painted one by one; the photo is taken.",
     "Operations": [{"$type": "ColourToyStep", "Name": "Colour", "HitScreenGo": {"$ref": "Painters"}}],
     "Wireds": [{"Left": -1, "Right": 0}]
    },
    {
     "Name": "上色",
     "Description": "Spots of colour dabbed freely onto the toy.",
     "Operations": [
      {
       "$type": "SwitchCamera",
       "Name": "Front view",
       "switchCamera": {"$ref": "vcam_draw", "component": "VirtualCamera"},
       "switchPriority": 25,
       "switchStyle": 1,
       "switchTime": 0.6
      },
      {"$type": "DrawColorStep", "Name": "Draw"}
     ],
     "Wireds": [{"Left": -1, "Right": 0}, {"Left": -1, "Right": 1}]
    },
    {
     "Name": "结束动画",
     "Description": "On the end stage a hand holds the toy; a tap throws it.",
     "Operations": [
      {
       "$type": "SwitchCamera",
       "Name": "Stage view",
       "switchCamera": {"$ref": "EndStage/vcam_end", "component": "VirtualCamera"},
       "switchPriority": 30,
       "switchStyle": 1,
       "switchTime": 0.8
      },
      {
       "$type": "EndSceneStep",
       "Name": "Throw",
       "VirtualCamera": {"$ref": "EndStage/vcam_end", "component": "VirtualCamera"},
       "HandToyPos": {"$ref": "EndStage/ThrowHand/Pivot/HandToyPos", "component": "Transform"},
       "HandGo": {"$ref": "EndStage/ThrowHand"},
       "LimitX": 2.5,
       "LimitY": 1.5,
       "RotationSpeed": 0.006,
       "DelayTime": 0.4
      }
     ],
     "Wireds": [{"Left": -1, "Right": 0}, {"Left": -1, "Right": 1}]
    },
    {
     "Name": "拿起玩具",
     "Description": "A second hand picks the landed toy up and shows it.",
     "Operations": [
      {
       "$type": "SwitchCamera",
       "Name": "Show view",
       "switchCamera": {"$ref": "EndStage/vcam_pick", "component": "VirtualCamera"},
       "switchPriority": 35,
       "switchStyle": 1,
       "switchTime": 0.7
      },
      {"$type": "PickUpToyStep", "Name": "Pick up"}
     ],
     "Wireds": [{"Left": -1, "Right": 0}, {"Left": -1, "Right": 1}]
    },
    {
     "Name": "保存",
     "Description": "The toy is kept (photo and record); the round ends with the result.",
     "Operations": [
      {"$type": "SaveIdoDataStep", "Name": "Save", "DiyType": 1},
      {
       "$type": "SendMessage",
       "Name": "Win",
       "Message": {"IsCustomize": true, "CustomValue": "playWinEffect"}
      },
      {"$type": "WaitSeconds", "Name": "Cheer", "WaitTime": 1.2, "IgnoreTimeScale": true},
      {
       "$type": "SendMessage",
       "Name": "Result",
       "Message": {"IsCustomize": true, "CustomValue": "gameOver"},
       "Content": {"IsCustomize": true, "CustomValue": "1"}
      }
     ],
     "Wireds": [{"Left": -1, "Right": 0}, {"Left": 0, "Right": 1}, {"Left": 1, "Right": 2}, {"Left": 2, "Right": 3}]
    }
   ]
  }
 ],
 "children": [
  {
   "name": "Light",
   "rotation": [35, -25, 0],
   "components": [{"$type": "Light", "type": 0, "color": "#FFF4EA", "intensity": 1.0}]
  },
  {
   "name": "vcam_squishy",
   "position": [0.25, 3.0, -6.2],
   "rotation": [18, 0, 0],
   "components": [
    {
     "$type": "VirtualCamera",
     "priority": 20,
     "lens": {"fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120}
    }
   ]
  },
  {
   "name": "FluidCamera",
   "active": false,
   "position": [0.25, 3.0, -6.2],
   "rotation": [18, 0, 0],
   "components": [
    {
     "$type": "Camera",
     "fieldOfView": 45,
     "nearClipPlane": 0.3,
     "farClipPlane": 120,
     "clearFlags": 1,
     "backgroundColor": "#FCE6DA",
     "cullingMask": -2097153
    },
    {
     "$type": "FluidRenderer",
     "particleRenderers": [{"$ref": "Pour/CupPivot/Emitter", "component": "ParticleRenderer"}],
     "settings": {"resolution": 0.5, "smoothing": 4, "refraction": 2, "edge": 0.5}
    }
   ]
  },
  {"name": "PointModel"},
  {"name": "PointOut"},
  {
   "name": "PaperLeft",
   "position": [0, 0.25, -0.9],
   "rotation": [90, 180, 0],
   "components": [
    {
     "$type": "PaperScrollControl",
     "scrollMode": 1,
     "scrollShrink": 0.86,
     "radiusCurve": [{"time": 0, "value": 0.045}, {"time": 1, "value": 0.045}],
     "lineFrom": 0,
     "lineTo": 1.05,
     "dirCurve": [{"time": 0, "value": 8}, {"time": 1, "value": 8}]
    }
   ]
  },
  {
   "name": "PaperRight",
   "position": [0, 0.25, -0.9],
   "rotation": [-90, 0, 0],
   "components": [
    {
     "$type": "PaperScrollControl",
     "scrollMode": 1,
     "scrollShrink": 0.86,
     "radiusCurve": [{"time": 0, "value": 0.045}, {"time": 1, "value": 0.045}],
     "lineFrom": 0,
     "lineTo": 1.05,
     "dirCurve": [{"time": 0, "value": 8}, {"time": 1, "value": 8}]
    }
   ]
  },
  {
   "name": "Tray",
   "position": [0, -0.04, 0],
   "components": [
    {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_tray"}},
    {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_tray"}]}
   ]
  },
  {
   "name": "TrayFloor",
   "position": [0, -0.05, 0],
   "layer": 20,
   "components": [{"$type": "BoxCollider", "size": [2.4, 0.1, 2.4]}]
  },
  {
   "name": "Pour",
   "components": [{"$type": "ParticleSolver", "collisionLayers": 1048576, "iterations": 3}, {"$type": "SolverFixedUpdater"}],
   "children": [
    {
     "name": "CupPivot",
     "active": false,
     "position": [2.8, 2.05, 0],
     "children": [
      {
       "name": "Cup",
       "position": [0.42, -0.62, 0],
       "scale": [1.35, 1.35, 1.35],
       "components": [
        {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_cup"}},
        {
         "$type": "MeshRenderer",
         "sharedMaterials": [{"$asset": "prop/mat_cup_soap"}, {"$asset": "prop/mat_cup"}]
        }
       ]
      },
      {
       "name": "Emitter",
       "position": [0.42, -0.05, 0],
       "rotation": [-90, 0, 0],
       "components": [
        {
         "$type": "ParticleEmitter",
         "speed": 0,
         "lifespan": 0,
         "randomVelocity": 0.02,
         "blueprint": {"capacity": 1700, "particleSpacing": 0.09, "smoothing": 2, "viscosity": 0.08}
        },
        {"$type": "DiskEmitterShape", "radius": 0.24},
        {"$type": "ParticleRenderer", "radiusScale": 2}
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "Painters",
   "active": false,
   "components": [
    {"$type": "HitScreen", "layers": 1024, "spacing": 4},
    {"$type": "PaintSphere", "radius": 0.13, "hardness": 0.8},
    {"$type": "PaintFill"}
   ]
  },
  {"name": "Dragger", "position": [0, 0.6, 0], "rotation": [-90, 0, 0], "active": false},
  {
   "name": "ColourPen",
   "position": [0.55, 0.7, -0.9],
   "rotation": [-71.7, 0, -20.5],
   "active": false,
   "components": [{"$type": "ProjectToSurface", "projMask": 1024, "projDistance": 3, "isUpNormal": false}],
   "children": [
    {
     "name": "pen_001",
     "children": [
      {
       "name": "qv",
       "position": [0, 0.06, 0],
       "scale": [0.1, 0.14, 0.1],
       "components": [
        {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
        {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_pen_nib"}]}
       ]
      },
      {
       "name": "Body",
       "position": [0, 0.6, 0],
       "scale": [0.14, 0.5, 0.14],
       "components": [
        {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_cylinder"}},
        {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_pen_body"}]}
       ]
      },
      {
       "name": "Band",
       "position": [0, 0.95, 0],
       "scale": [0.15, 0.05, 0.15],
       "components": [
        {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_cylinder"}},
        {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_cuff"}]}
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "DrawColor",
   "active": false,
   "components": [
    {"$type": "ColorDiffusion", "_paintMaterial": {"$asset": "prop/mat_color_diffusion"}},
    {"$type": "DrawColorCtrl", "colorDiff": {"$ref": "DrawColor", "component": "ColorDiffusion"}}
   ]
  },
  {
   "name": "vcam_draw",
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
   "name": "EndStage",
   "position": [30.0, -2.35, -3.3],
   "children": [
    {"name": "ThrowPos"},
    {
     "name": "ThrowHand",
     "position": [0, 1.6, -0.6],
     "components": [
      {"$type": "Animator", "controller": {"$asset": "prop/hand_throw"}},
      {
       "$type": "FallToyCtrl",
       "ToyPos": {"$ref": "EndStage/ThrowHand/Pivot/HandToyPos", "component": "Transform"}
      }
     ],
     "children": [
      {
       "name": "Pivot",
       "children": [
        {
         "name": "Glove",
         "rotation": [0, -90, 0],
         "children": [
          {
           "name": "Palm",
           "scale": [1.6, 0.42, 1.45],
           "components": [
            {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
           ]
          },
          {
           "name": "Finger1",
           "position": [-0.54, 0.1, 0.82],
           "rotation": [-18, 0, 0],
           "scale": [0.34, 0.3, 0.54],
           "components": [
            {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
           ]
          },
          {
           "name": "Finger2",
           "position": [-0.18, 0.1, 0.82],
           "rotation": [-18, 0, 0],
           "scale": [0.34, 0.3, 0.62],
           "components": [
            {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
           ]
          },
          {
           "name": "Finger3",
           "position": [0.18, 0.1, 0.82],
           "rotation": [-18, 0, 0],
           "scale": [0.34, 0.3, 0.62],
           "components": [
            {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
           ]
          },
          {
           "name": "Finger4",
           "position": [0.54, 0.1, 0.82],
           "rotation": [-18, 0, 0],
           "scale": [0.34, 0.3, 0.54],
           "components": [
            {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
           ]
          },
          {
           "name": "Thumb",
           "position": [0.86, 0.12, 0.15],
           "rotation": [-10, 38, 0],
           "scale": [0.32, 0.3, 0.6],
           "components": [
            {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
           ]
          },
          {
           "name": "Cuff",
           "position": [0, 0, -0.78],
           "rotation": [90, 0, 0],
           "scale": [1.05, 0.3, 0.7],
           "components": [
            {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_cylinder"}},
            {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_cuff"}]}
           ]
          }
         ]
        },
        {"name": "HandToyPos", "position": [0, 0.2, 0.05], "children": [{"name": "followCollider"}]}
       ]
      }
     ]
    },
    {
     "name": "PickHand",
     "position": [0, 0, 2.4],
     "children": [
      {
       "name": "hand_003",
       "active": false,
       "components": [
        {"$type": "Animator", "controller": {"$asset": "prop/hand_pick"}},
        {"$type": "AniWrapper"},
        {
         "$type": "FallToyCtrl",
         "TakePoints": [
          {"$ref": "EndStage/PickHand/hand_003/Pivot/take_1", "component": "Transform"},
          {"$ref": "EndStage/PickHand/hand_003/Pivot/take_2", "component": "Transform"},
          {"$ref": "EndStage/PickHand/hand_003/Pivot/take_3", "component": "Transform"}
         ]
        }
       ],
       "children": [
        {
         "name": "Pivot",
         "children": [
          {
           "name": "Glove",
           "rotation": [0, -90, 0],
           "children": [
            {
             "name": "Palm",
             "scale": [1.6, 0.42, 1.45],
             "components": [
              {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
              {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
             ]
            },
            {
             "name": "Finger1",
             "position": [-0.54, 0.1, 0.82],
             "rotation": [-18, 0, 0],
             "scale": [0.34, 0.3, 0.54],
             "components": [
              {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
              {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
             ]
            },
            {
             "name": "Finger2",
             "position": [-0.18, 0.1, 0.82],
             "rotation": [-18, 0, 0],
             "scale": [0.34, 0.3, 0.62],
             "components": [
              {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
              {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
             ]
            },
            {
             "name": "Finger3",
             "position": [0.18, 0.1, 0.82],
             "rotation": [-18, 0, 0],
             "scale": [0.34, 0.3, 0.62],
             "components": [
              {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
              {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
             ]
            },
            {
             "name": "Finger4",
             "position": [0.54, 0.1, 0.82],
             "rotation": [-18, 0, 0],
             "scale": [0.34, 0.3, 0.54],
             "components": [
              {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
              {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
             ]
            },
            {
             "name": "Thumb",
             "position": [0.86, 0.12, 0.15],
             "rotation": [-10, 38, 0],
             "scale": [0.32, 0.3, 0.6],
             "components": [
              {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_sphere"}},
              {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_glove"}]}
             ]
            },
            {
             "name": "Cuff",
             "position": [0, 0, -0.78],
             "rotation": [90, 0, 0],
             "scale": [1.05, 0.3, 0.7],
             "components": [
              {"$type": "MeshFilter", "sharedMesh": {"$asset": "Level/mesh_cylinder"}},
              {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_hand_cuff"}]}
             ]
            }
           ]
          },
          {"name": "take_1", "position": [0, 0.2, 0.05]},
          {"name": "take_2", "position": [0, 0.2, 0.05]},
          {"name": "take_3", "position": [0, 0.2, 0.05]}
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "vcam_end",
     "position": [0, 2.9, -5.4],
     "rotation": [12, 0, 0],
     "components": [
      {
       "$type": "VirtualCamera",
       "priority": 10,
       "lens": {"fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 120}
      }
     ]
    },
    {
     "name": "vcam_pick",
     "position": [0, 2.4, -4.4],
     "rotation": [9, 0, 0],
     "components": [
      {
       "$type": "VirtualCamera",
       "priority": 10,
       "lens": {"fieldOfView": 48, "nearClipPlane": 0.3, "farClipPlane": 120}
      }
     ]
    },
    {
     "name": "StageLight",
     "position": [0, 6, -2],
     "rotation": [40, 20, 0],
     "components": [{"$type": "Light", "type": 0, "color": "#FFF6EE", "intensity": 0.6}]
    }
   ]
  }
 ]
}
