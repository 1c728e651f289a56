{
 "name": "idoView",
 "layer": 5,
 "components": [
  {
   "$type": "RectTransform",
   "anchorMin": [
    0,
    0
   ],
   "anchorMax": [
    1,
    1
   ],
   "pivot": [
    0.5,
    0.5
   ],
   "anchoredPosition": [
    0,
    0
   ],
   "sizeDelta": [
    0,
    0
   ]
  }
 ],
 "children": [
  {
   "name": "topleft",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0,
      1
     ],
     "anchorMax": [
      0,
      1
     ],
     "pivot": [
      0,
      1
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      300,
      220
     ]
    }
   ],
   "children": [
    {
     "name": "btn_set_shadow",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        0,
        1
       ],
       "anchorMax": [
        0,
        1
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        80,
        -87
       ],
       "sizeDelta": [
        104,
        104
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        0.45,
        0.22,
        0.16,
        0.2
       ],
       "raycastTarget": false,
       "type": 1
      }
     ]
    },
    {
     "name": "btn_set",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        0,
        1
       ],
       "anchorMax": [
        0,
        1
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        80,
        -80
       ],
       "sizeDelta": [
        104,
        104
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        1,
        1,
        1,
        1
       ],
       "raycastTarget": true,
       "type": 1
      },
      {
       "$type": "Button"
      }
     ],
     "children": [
      {
       "name": "img_set",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          0,
          0
         ],
         "sizeDelta": [
          62,
          62
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_gear"
         },
         "color": [
          0.753,
          0.518,
          0.4,
          1
         ],
         "raycastTarget": false
        }
       ]
      }
     ]
    },
    {
     "name": "btn_diy_shadow",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        0,
        1
       ],
       "anchorMax": [
        0,
        1
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        200,
        -87
       ],
       "sizeDelta": [
        104,
        104
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        0.45,
        0.22,
        0.16,
        0.2
       ],
       "raycastTarget": false,
       "type": 1
      }
     ]
    },
    {
     "name": "btn_diy",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        0,
        1
       ],
       "anchorMax": [
        0,
        1
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        200,
        -80
       ],
       "sizeDelta": [
        104,
        104
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        1.0,
        0.435,
        0.588,
        1
       ],
       "raycastTarget": true,
       "type": 1
      },
      {
       "$type": "Button"
      },
      {
       "$type": "Animator",
       "controller": {
        "$asset": "Level/ido_diy_pulse"
       }
      }
     ],
     "children": [
      {
       "name": "img_diy",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          0,
          0
         ],
         "sizeDelta": [
          62,
          62
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_star"
         },
         "color": [
          1,
          1,
          1,
          1
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_diy",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0
         ],
         "anchorMax": [
          0.5,
          0
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          0,
          -26
         ],
         "sizeDelta": [
          140,
          40
         ]
        },
        {
         "$type": "RichText",
         "text": "去制作",
         "fontSize": 26,
         "color": [
          1,
          1,
          1,
          1
         ],
         "alignment": 4,
         "raycastTarget": false,
         "horizontalOverflow": 1,
         "verticalOverflow": 1,
         "fontStyle": 1,
         "outlineColor": [
          0.42,
          0.247,
          0.18,
          0.85
         ],
         "outlineWidth": 3
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "topright",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      1,
      1
     ],
     "anchorMax": [
      1,
      1
     ],
     "pivot": [
      1,
      1
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      500,
      220
     ]
    }
   ],
   "children": [
    {
     "name": "gold_bg",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        1,
        1
       ],
       "anchorMax": [
        1,
        1
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        -90,
        -80
       ],
       "sizeDelta": [
        150,
        64
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        1,
        1,
        1,
        0.95
       ],
       "raycastTarget": false,
       "type": 1
      }
     ],
     "children": [
      {
       "name": "img_box",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          -46,
          0
         ],
         "sizeDelta": [
          50,
          50
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_coin"
         },
         "color": [
          1,
          1,
          1,
          1
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_gold",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          20,
          0
         ],
         "sizeDelta": [
          96,
          56
         ]
        },
        {
         "$type": "Text",
         "text": "0",
         "fontSize": 34,
         "color": [
          0.42,
          0.25,
          0.18,
          1
         ],
         "alignment": 4,
         "raycastTarget": false,
         "horizontalOverflow": 1,
         "verticalOverflow": 1,
         "fontStyle": 1
        }
       ]
      }
     ]
    },
    {
     "name": "gold_material_01",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        1,
        1
       ],
       "anchorMax": [
        1,
        1
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        -250,
        -80
       ],
       "sizeDelta": [
        150,
        64
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        1,
        1,
        1,
        0.95
       ],
       "raycastTarget": false,
       "type": 1
      }
     ],
     "children": [
      {
       "name": "img_wood",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          -46,
          0
         ],
         "sizeDelta": [
          50,
          50
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Customer/material_01"
         },
         "color": [
          1,
          1,
          1,
          1
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_wood",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          20,
          0
         ],
         "sizeDelta": [
          96,
          56
         ]
        },
        {
         "$type": "RichText",
         "text": "0",
         "fontSize": 34,
         "color": [
          0.42,
          0.25,
          0.18,
          1
         ],
         "alignment": 4,
         "raycastTarget": false,
         "horizontalOverflow": 1,
         "verticalOverflow": 1,
         "fontStyle": 1,
         "outlineColor": [
          1,
          1,
          1,
          0
         ],
         "outlineWidth": 0
        }
       ]
      }
     ]
    },
    {
     "name": "gold_material_02",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        1,
        1
       ],
       "anchorMax": [
        1,
        1
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        -410,
        -80
       ],
       "sizeDelta": [
        150,
        64
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        1,
        1,
        1,
        0.95
       ],
       "raycastTarget": false,
       "type": 1
      }
     ],
     "children": [
      {
       "name": "img_stone",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          -46,
          0
         ],
         "sizeDelta": [
          50,
          50
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Customer/material_02"
         },
         "color": [
          1,
          1,
          1,
          1
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_stone",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          20,
          0
         ],
         "sizeDelta": [
          96,
          56
         ]
        },
        {
         "$type": "RichText",
         "text": "0",
         "fontSize": 34,
         "color": [
          0.42,
          0.25,
          0.18,
          1
         ],
         "alignment": 4,
         "raycastTarget": false,
         "horizontalOverflow": 1,
         "verticalOverflow": 1,
         "fontStyle": 1,
         "outlineColor": [
          1,
          1,
          1,
          0
         ],
         "outlineWidth": 0
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "left",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0,
      0.5
     ],
     "anchorMax": [
      0,
      0.5
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "top",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0.5,
      1
     ],
     "anchorMax": [
      0.5,
      1
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "center",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0.5,
      0.5
     ],
     "anchorMax": [
      0.5,
      0.5
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "bottom",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0.5,
      0
     ],
     "anchorMax": [
      0.5,
      0
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "right",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      1,
      0.5
     ],
     "anchorMax": [
      1,
      0.5
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "bottomleft",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0,
      0
     ],
     "anchorMax": [
      0,
      0
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "bottomright",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      1,
      0
     ],
     "anchorMax": [
      1,
      0
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "win_point",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0.5,
      0.5
     ],
     "anchorMax": [
      0.5,
      0.5
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "tutorial",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0,
      0
     ],
     "anchorMax": [
      1,
      1
     ],
     "pivot": [
      0.5,
      0.5
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      0
     ]
    },
    {
     "$type": "GameTutorialGroup",
     "tutorials": [
      {
       "$type": "GameTutorialItem",
       "gameObject": {
        "$ref": "tutorial/tu_click_box"
       },
       "TutorialType": "idoClickBox",
       "DefHideType": 1,
       "DefWaitDuration": 3
      },
      {
       "$type": "GameTutorialItem",
       "gameObject": {
        "$ref": "tutorial/tu_slide_up"
       },
       "TutorialType": "idoSledeUp",
       "DefHideType": 3,
       "DefWaitDuration": 5
      }
     ]
    }
   ],
   "children": [
    {
     "name": "tu_click_box",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        0.5,
        0.5
       ],
       "anchorMax": [
        0.5,
        0.5
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        -125,
        -8
       ],
       "sizeDelta": [
        200,
        200
       ]
      }
     ],
     "children": [
      {
       "name": "img_hand",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          30,
          -40
         ],
         "sizeDelta": [
          128,
          128
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_hand"
         },
         "color": [
          1,
          1,
          1,
          1
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_hint",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          10,
          -150
         ],
         "sizeDelta": [
          460,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "点一点宝箱",
         "fontSize": 34,
         "color": [
          1,
          1,
          1,
          1
         ],
         "alignment": 4,
         "raycastTarget": false,
         "horizontalOverflow": 1,
         "verticalOverflow": 1,
         "fontStyle": 1,
         "outlineColor": [
          0.42,
          0.247,
          0.18,
          0.85
         ],
         "outlineWidth": 3
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "tu_slide_up",
     "layer": 5,
     "components": [
      {
       "$type": "RectTransform",
       "anchorMin": [
        0.5,
        0
       ],
       "anchorMax": [
        0.5,
        0
       ],
       "pivot": [
        0.5,
        0.5
       ],
       "anchoredPosition": [
        0,
        300
       ],
       "sizeDelta": [
        200,
        200
       ]
      }
     ],
     "children": [
      {
       "name": "img_arrow",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          -70,
          10
         ],
         "sizeDelta": [
          70,
          70
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_arrow"
         },
         "color": [
          1,
          1,
          1,
          1
         ],
         "raycastTarget": false
        }
       ],
       "rotation": [
        0,
        0,
        90
       ]
      },
      {
       "name": "img_hand",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          20,
          -70
         ],
         "sizeDelta": [
          128,
          128
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_hand"
         },
         "color": [
          1,
          1,
          1,
          1
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_hint",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0.5,
          0.5
         ],
         "anchorMax": [
          0.5,
          0.5
         ],
         "pivot": [
          0.5,
          0.5
         ],
         "anchoredPosition": [
          0,
          110
         ],
         "sizeDelta": [
          460,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "把小玩具拖到空地上",
         "fontSize": 34,
         "color": [
          1,
          1,
          1,
          1
         ],
         "alignment": 4,
         "raycastTarget": false,
         "horizontalOverflow": 1,
         "verticalOverflow": 1,
         "fontStyle": 1,
         "outlineColor": [
          0.42,
          0.247,
          0.18,
          0.85
         ],
         "outlineWidth": 3
        }
       ]
      }
     ],
     "active": false
    }
   ]
  }
 ]
}
