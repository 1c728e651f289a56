{
  "name": "Squishy",
  "components": [
    {"$type": "StepFlowchart", "IsAutoStartUp": true,
     "Parameters": [
       {"Type": 7, "Name": "PointOut", "GameObjectValue": {"$ref": "PointOut"}},
       {"Type": 7, "Name": "PointModel", "GameObjectValue": {"$ref": "PointModel"}},
       {"Type": 7, "Name": "GoOut"},
       {"Type": 7, "Name": "GoModel"},
       {"Type": 1, "Name": "ToyType", "IntegerValue": -1}
     ],
     "Contents": [
       {"Name": "选择模型", "Description": "The player picks a model; the view closes in on the work.",
        "Operations": [
          {"$type": "StepChooseModel", "Name": "Choose"},
          {"$type": "SwitchCamera", "Name": "Close in",
           "switchCamera": {"$ref": "vcam_squishy", "component": "VirtualCamera"},
           "switchPriority": 20, "switchStyle": 1, "switchTime": 0.8}
        ],
        "Wireds": [{"Left": -1, "Right": 1}, {"Left": -1, "Right": 0}]},
       {"Name": "撕开外围", "Description": "Holding tears the wrapper open; its rolls then go.",
        "Operations": [
          {"$type": "StepPaperOut", "Name": "Tear", "timerPaper": 1.6,
           "paper1": {"$ref": "PaperLeft", "component": "PaperScrollControl"},
           "paper2": {"$ref": "PaperRight", "component": "PaperScrollControl"}},
          {"$type": "SetActive", "Name": "Wrapper off", "Target": {"ParameterName": "GoOut"}, "IsActive": false}
        ],
        "Wireds": [{"Left": -1, "Right": 0}, {"Left": 0, "Right": 1}]},
       {"Name": "倒水", "Description": "The soap cup comes in, pours into the mould and goes.",
        "Operations": [
          {"$type": "SetActive", "Name": "Cup on",
           "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Pour/CupPivot"}}, "IsActive": true},
          {"$type": "DOLocalMove", "Name": "Cup in",
           "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Pour/CupPivot"}},
           "MoveValue": [0.55, 2.05, 0], "Duration": 0.6, "EaseType": 9},
          {"$type": "StepPourSoap", "Name": "Pour",
           "FluidCamera": {"$ref": "FluidCamera"},
           "goRotate": {"$ref": "Pour/CupPivot"},
           "goCup": {"$ref": "Pour/CupPivot/Cup"},
           "fluidEmitter": {"$ref": "Pour/CupPivot/Emitter", "component": "ParticleEmitter"},
           "rotateSpeed": 100, "rotateMax": 125, "timeAll": 3.5},
          {"$type": "DOLocalMove", "Name": "Cup out",
           "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Pour/CupPivot"}},
           "MoveValue": [2.8, 2.05, 0], "Duration": 0.5, "EaseType": 8},
          {"$type": "SetActive", "Name": "Cup off",
           "Target": {"IsCustomize": true, "CustomValue": {"$ref": "Pour/CupPivot"}}, "IsActive": false}
        ],
        "Wireds": [{"Left": -1, "Right": 0}, {"Left": 0, "Right": 1}, {"Left": 1, "Right": 2},
                   {"Left": 2, "Right": 3}, {"Left": 3, "Right": 4}]}
     ]}
  ],
  "children": [
    {"name": "Light", "rotation": [35, -25, 0],
     "components": [{"$type": "Light", "type": 0, "color": "#FFF4EA", "intensity": 1.0}]},
    {"name": "vcam_squishy", "position": [0.25, 3.0, -6.2], "rotation": [18, 0, 0],
     "components": [{"$type": "VirtualCamera", "priority": 20,
                     "lens": {"fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120}}]},
    {"name": "FluidCamera", "active": false, "position": [0.25, 3.0, -6.2], "rotation": [18, 0, 0],
     "components": [
       {"$type": "Camera", "fieldOfView": 45, "nearClipPlane": 0.3, "farClipPlane": 120, "clearFlags": 1,
        "backgroundColor": "#FCE6DA", "cullingMask": -2097153},
       {"$type": "FluidRenderer",
        "particleRenderers": [{"$ref": "Pour/CupPivot/Emitter", "component": "ParticleRenderer"}],
        "settings": {"resolution": 0.5, "smoothing": 4, "refraction": 2, "edge": 0.5}}
     ]},
    {"name": "PointModel"},
    {"name": "PointOut"},
    {"name": "PaperLeft", "position": [0, 0.25, -0.9], "rotation": [90, 180, 0],
     "components": [{"$type": "PaperScrollControl", "scrollMode": 1, "scrollShrink": 0.86,
                     "radiusCurve": [{"time": 0, "value": 0.045}, {"time": 1, "value": 0.045}],
                     "lineFrom": 0, "lineTo": 1.05, "dirCurve": [{"time": 0, "value": 8}, {"time": 1, "value": 8}]}]},
    {"name": "PaperRight", "position": [0, 0.25, -0.9], "rotation": [-90, 0, 0],
     "components": [{"$type": "PaperScrollControl", "scrollMode": 1, "scrollShrink": 0.86,
                     "radiusCurve": [{"time": 0, "value": 0.045}, {"time": 1, "value": 0.045}],
                     "lineFrom": 0, "lineTo": 1.05, "dirCurve": [{"time": 0, "value": 8}, {"time": 1, "value": 8}]}]},
    {"name": "Tray", "position": [0, -0.04, 0],
     "components": [
       {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_tray"}},
       {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_tray"}]}
     ]},
    {"name": "TrayFloor", "position": [0, -0.05, 0], "layer": 20,
     "components": [{"$type": "BoxCollider", "size": [2.4, 0.1, 2.4]}]},
    {"name": "Pour",
     "components": [
       {"$type": "ParticleSolver", "collisionLayers": 1048576, "iterations": 3},
       {"$type": "SolverFixedUpdater"}
     ],
     "children": [
       {"name": "CupPivot", "active": false, "position": [2.8, 2.05, 0],
        "children": [
          {"name": "Cup", "position": [0.42, -0.62, 0], "scale": [1.35, 1.35, 1.35],
           "components": [
             {"$type": "MeshFilter", "sharedMesh": {"$asset": "prop/mesh_cup"}},
             {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_cup_soap"}, {"$asset": "prop/mat_cup"}]}
           ]},
          {"name": "Emitter", "position": [0.42, -0.05, 0], "rotation": [-90, 0, 0],
           "components": [
             {"$type": "ParticleEmitter", "speed": 0, "lifespan": 0, "randomVelocity": 0.02,
              "blueprint": {"capacity": 1700, "particleSpacing": 0.09, "smoothing": 2, "viscosity": 0.08}},
             {"$type": "DiskEmitterShape", "radius": 0.24},
             {"$type": "ParticleRenderer", "radiusScale": 2}
           ]}
        ]}
     ]}
  ]
}
