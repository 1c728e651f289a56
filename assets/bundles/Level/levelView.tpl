{
 "name": "levelView",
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
      260,
      220
     ]
    }
   ],
   "children": [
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
       "$type": "UIShadow",
       "effectColor": [
        0.45,
        0.22,
        0.16,
        0.18
       ],
       "effectDistance": [
        0,
        -7
       ]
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
          1.0
         ],
         "raycastTarget": false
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
      480,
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
        -250,
        -80
       ],
       "sizeDelta": [
        200,
        70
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
          -66,
          0
         ],
         "sizeDelta": [
          58,
          58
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
          22,
          0
         ],
         "sizeDelta": [
          140,
          60
         ]
        },
        {
         "$type": "Text",
         "text": "0",
         "fontSize": 36,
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
     "name": "btn_ido",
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
        -80,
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
        0.31,
        0.812,
        0.651,
        1.0
       ],
       "raycastTarget": true,
       "type": 1
      },
      {
       "$type": "UIShadow",
       "effectColor": [
        0.45,
        0.22,
        0.16,
        0.22
       ],
       "effectDistance": [
        0,
        -7
       ]
      },
      {
       "$type": "Button"
      }
     ],
     "children": [
      {
       "name": "img_ido",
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
          4
         ],
         "sizeDelta": [
          60,
          60
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_house"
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
      }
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
      0,
      1
     ],
     "anchorMax": [
      1,
      1
     ],
     "pivot": [
      0.5,
      1
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      360
     ]
    }
   ],
   "children": [
    {
     "name": "pl_ravage_tip",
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
        -300
       ],
       "sizeDelta": [
        620,
        100
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        0.3,
        0.18,
        0.24,
        0.72
       ],
       "raycastTarget": false,
       "type": 1
      }
     ],
     "children": [
      {
       "name": "lbl_ravage_tip",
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
          600,
          90
         ]
        },
        {
         "$type": "RichText",
         "text": "按住玩具，用力捏一捏！",
         "fontSize": 38,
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
         "shadowColor": [
          0,
          0,
          0,
          0.35
         ],
         "shadowOffset": [
          0,
          -3
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "level",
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
        -196
       ],
       "sizeDelta": [
        196,
        78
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
       "raycastTarget": false,
       "type": 1
      },
      {
       "$type": "UIShadow",
       "effectColor": [
        0.45,
        0.22,
        0.16,
        0.16
       ],
       "effectDistance": [
        0,
        -7
       ]
      }
     ],
     "children": [
      {
       "name": "img_level",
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
          60,
          60
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_star"
         },
         "color": [
          1.0,
          0.761,
          0.239,
          1.0
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_lv",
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
          14,
          -4
         ],
         "sizeDelta": [
          60,
          40
         ]
        },
        {
         "$type": "Text",
         "text": "Lv.",
         "fontSize": 26,
         "color": [
          0.753,
          0.518,
          0.4,
          1.0
         ],
         "alignment": 4,
         "raycastTarget": false,
         "horizontalOverflow": 1,
         "verticalOverflow": 1,
         "fontStyle": 1
        }
       ]
      },
      {
       "name": "lbl_level",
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
          58,
          0
         ],
         "sizeDelta": [
          70,
          60
         ]
        },
        {
         "$type": "Text",
         "text": "01",
         "fontSize": 40,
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
     "name": "level_pb",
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
        -196
       ],
       "sizeDelta": [
        500,
        44
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_bar"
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
       "name": "pb_yellow",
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
          484,
          30
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/ui_bar"
         },
         "color": [
          1.0,
          0.761,
          0.239,
          1.0
         ],
         "raycastTarget": false,
         "type": 3,
         "fillMethod": 0,
         "fillOrigin": 0,
         "fillAmount": 0
        }
       ]
      },
      {
       "name": "img_girl",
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
          -258,
          4
         ],
         "sizeDelta": [
          70,
          70
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_star"
         },
         "color": [
          1.0,
          0.561,
          0.671,
          1.0
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_step",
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
          44
         ],
         "sizeDelta": [
          300,
          40
         ]
        },
        {
         "$type": "RichText",
         "text": "",
         "fontSize": 28,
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
          0.8
         ],
         "outlineWidth": 2
        }
       ]
      }
     ],
     "active": false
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
     "name": "img_ravage_hand",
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
        150,
        150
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
     ],
     "active": false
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
      0,
      0
     ],
     "anchorMax": [
      1,
      0
     ],
     "pivot": [
      0.5,
      0
     ],
     "anchoredPosition": [
      0,
      0
     ],
     "sizeDelta": [
      0,
      520
     ]
    }
   ],
   "children": [
    {
     "name": "btn_start_diy",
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
        200
       ],
       "sizeDelta": [
        440,
        128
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
        1.0
       ],
       "raycastTarget": true,
       "type": 1
      },
      {
       "$type": "UIShadow",
       "effectColor": [
        0.45,
        0.22,
        0.16,
        0.22
       ],
       "effectDistance": [
        0,
        -9
       ]
      },
      {
       "$type": "Button"
      }
     ],
     "children": [
      {
       "name": "img_star",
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
          -140,
          2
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
          1.0,
          0.89,
          0.431,
          1.0
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_start",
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
          28,
          0
         ],
         "sizeDelta": [
          300,
          90
         ]
        },
        {
         "$type": "RichText",
         "text": "开始制作",
         "fontSize": 52,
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
         "shadowColor": [
          0.6,
          0.15,
          0.3,
          0.5
         ],
         "shadowOffset": [
          0,
          -4
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "btn_back",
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
        -232,
        200
       ],
       "sizeDelta": [
        220,
        100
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
        0.96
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
       "name": "img_back",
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
          -56,
          0
         ],
         "sizeDelta": [
          52,
          52
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_back"
         },
         "color": [
          0.753,
          0.518,
          0.4,
          1.0
         ],
         "raycastTarget": false
        }
       ]
      },
      {
       "name": "lbl_back",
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
          26,
          0
         ],
         "sizeDelta": [
          120,
          70
         ]
        },
        {
         "$type": "Text",
         "text": "返回",
         "fontSize": 38,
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
     ],
     "active": false
    },
    {
     "name": "btn_finish",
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
        262,
        360
       ],
       "sizeDelta": [
        156,
        156
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        0.31,
        0.812,
        0.541,
        1.0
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
       "name": "img_finish",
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
          14
         ],
         "sizeDelta": [
          74,
          74
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_check"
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
       "name": "lbl_finish",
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
          -44
         ],
         "sizeDelta": [
          140,
          44
         ]
        },
        {
         "$type": "Text",
         "text": "完成",
         "fontSize": 30,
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
         "fontStyle": 1
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "pl_select_item",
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
        150
       ],
       "sizeDelta": [
        730,
        196
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_panel"
       },
       "color": [
        1,
        1,
        1,
        0.93
       ],
       "raycastTarget": true,
       "type": 1
      }
     ],
     "children": [
      {
       "name": "choose_select_item",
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
          -28,
          -20
         ]
        },
        {
         "$type": "ScrollRect",
         "content": {
          "$ref": "bottom/pl_select_item/choose_select_item/viewport/content",
          "component": "RectTransform"
         },
         "viewport": {
          "$ref": "bottom/pl_select_item/choose_select_item/viewport",
          "component": "RectTransform"
         },
         "horizontal": true,
         "vertical": false,
         "movementType": 1,
         "inertia": true,
         "decelerationRate": 0.135
        },
        {
         "$type": "LoopListView",
         "mArrangeType": 2,
         "mItemPrefabDataList": [
          {
           "mItemPrefab": {
            "$ref": "bottom/pl_select_item/choose_select_item/viewport/content/defaultItem"
           },
           "mPadding": 14,
           "mInitCreateCount": 0
          }
         ]
        }
       ],
       "children": [
        {
         "name": "viewport",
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
           "$type": "RectMask2D"
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Level/ui_panel"
           },
           "color": [
            1,
            1,
            1,
            0.01
           ],
           "raycastTarget": true,
           "type": 1
          }
         ],
         "children": [
          {
           "name": "content",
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
              1
             ],
             "pivot": [
              0,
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
             "name": "defaultItem",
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
                150,
                150
               ]
              }
             ],
             "children": [
              {
               "name": "img_bg",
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
                  140,
                  140
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Level/ui_panel"
                 },
                 "color": [
                  1.0,
                  0.969,
                  0.941,
                  1.0
                 ],
                 "raycastTarget": true,
                 "type": 1
                },
                {
                 "$type": "Button"
                },
                {
                 "$type": "ClickEventListener"
                }
               ],
               "children": [
                {
                 "name": "img_default",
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
                    112,
                    112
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
                   "raycastTarget": false,
                   "preserveAspect": true
                  }
                 ]
                },
                {
                 "name": "img_bg_lock",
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
                    140,
                    140
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/ui_panel"
                   },
                   "color": [
                    0.3,
                    0.24,
                    0.28,
                    0.45
                   ],
                   "raycastTarget": false,
                   "type": 1
                  },
                  {
                   "$type": "Button"
                  },
                  {
                   "$type": "ClickEventListener"
                  }
                 ],
                 "active": false
                },
                {
                 "name": "img_default_ck",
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
                    146,
                    146
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/ui_frame"
                   },
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ],
                   "raycastTarget": false,
                   "type": 1
                  },
                  {
                   "$type": "UIGradient",
                   "color1": [
                    1.0,
                    0.353,
                    0.541,
                    1.0
                   ],
                   "color2": [
                    1.0,
                    0.702,
                    0.278,
                    1.0
                   ],
                   "direction": 0
                  }
                 ],
                 "active": false
                },
                {
                 "name": "img_lock",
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
                    40,
                    -40
                   ],
                   "sizeDelta": [
                    50,
                    50
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/icon_lock"
                   },
                   "color": [
                    1.0,
                    1.0,
                    1.0,
                    1.0
                   ],
                   "raycastTarget": false
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "img_new",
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
                  50,
                  58
                 ],
                 "sizeDelta": [
                  62,
                  36
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Level/ui_badge"
                 },
                 "color": [
                  1.0,
                  0.31,
                  0.482,
                  1.0
                 ],
                 "raycastTarget": false,
                 "type": 1
                }
               ],
               "children": [
                {
                 "name": "lbl_new",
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
                    36
                   ]
                  },
                  {
                   "$type": "RichText",
                   "text": "新",
                   "fontSize": 24,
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
                   "fontStyle": 1
                  }
                 ]
                }
               ],
               "active": false
              }
             ],
             "active": false
            }
           ]
          }
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "pl_color_item",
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
        150
       ],
       "sizeDelta": [
        730,
        196
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_panel"
       },
       "color": [
        1,
        1,
        1,
        0.93
       ],
       "raycastTarget": true,
       "type": 1
      }
     ],
     "children": [
      {
       "name": "choose_color_item",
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
          -28,
          -20
         ]
        },
        {
         "$type": "ScrollRect",
         "content": {
          "$ref": "bottom/pl_color_item/choose_color_item/viewport/content",
          "component": "RectTransform"
         },
         "viewport": {
          "$ref": "bottom/pl_color_item/choose_color_item/viewport",
          "component": "RectTransform"
         },
         "horizontal": true,
         "vertical": false,
         "movementType": 1,
         "inertia": true,
         "decelerationRate": 0.135
        },
        {
         "$type": "LoopListView",
         "mArrangeType": 2,
         "mItemPrefabDataList": [
          {
           "mItemPrefab": {
            "$ref": "bottom/pl_color_item/choose_color_item/viewport/content/colorItem"
           },
           "mPadding": 14,
           "mInitCreateCount": 0
          }
         ]
        }
       ],
       "children": [
        {
         "name": "viewport",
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
           "$type": "RectMask2D"
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Level/ui_panel"
           },
           "color": [
            1,
            1,
            1,
            0.01
           ],
           "raycastTarget": true,
           "type": 1
          }
         ],
         "children": [
          {
           "name": "content",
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
              1
             ],
             "pivot": [
              0,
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
             "name": "colorItem",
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
                128,
                128
               ]
              }
             ],
             "children": [
              {
               "name": "img_bg",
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
                  118,
                  118
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Level/ui_circle"
                 },
                 "color": [
                  1,
                  1,
                  1,
                  1
                 ],
                 "raycastTarget": true
                },
                {
                 "$type": "Button"
                },
                {
                 "$type": "Mask",
                 "showMaskGraphic": true
                },
                {
                 "$type": "ClickEventListener"
                }
               ],
               "children": [
                {
                 "name": "img_default",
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
                    118,
                    118
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/ui_circle"
                   },
                   "color": [
                    0.957,
                    0.914,
                    0.882,
                    1.0
                   ],
                   "raycastTarget": false
                  }
                 ]
                },
                {
                 "name": "img_color",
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
                    100,
                    100
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/ui_circle"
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
                 "name": "img_default_bg",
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
                    -22,
                    24
                   ],
                   "sizeDelta": [
                    30,
                    22
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/ui_circle"
                   },
                   "color": [
                    1,
                    1,
                    1,
                    0.45
                   ],
                   "raycastTarget": false
                  }
                 ]
                },
                {
                 "name": "img_default_ck",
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
                    118,
                    118
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/ui_ring"
                   },
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ],
                   "raycastTarget": false
                  },
                  {
                   "$type": "UIGradient",
                   "color1": [
                    1.0,
                    0.353,
                    0.541,
                    1.0
                   ],
                   "color2": [
                    1.0,
                    0.702,
                    0.278,
                    1.0
                   ],
                   "direction": 0
                  }
                 ],
                 "active": false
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
       ]
      }
     ],
     "active": false
    },
    {
     "name": "pl_select_icon_item",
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
        150
       ],
       "sizeDelta": [
        730,
        196
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_panel"
       },
       "color": [
        1,
        1,
        1,
        0.93
       ],
       "raycastTarget": true,
       "type": 1
      }
     ],
     "children": [
      {
       "name": "choose_select_icon_item",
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
          -28,
          -20
         ]
        },
        {
         "$type": "ScrollRect",
         "content": {
          "$ref": "bottom/pl_select_icon_item/choose_select_icon_item/viewport/content",
          "component": "RectTransform"
         },
         "viewport": {
          "$ref": "bottom/pl_select_icon_item/choose_select_icon_item/viewport",
          "component": "RectTransform"
         },
         "horizontal": true,
         "vertical": false,
         "movementType": 1,
         "inertia": true,
         "decelerationRate": 0.135
        },
        {
         "$type": "LoopListView",
         "mArrangeType": 2,
         "mItemPrefabDataList": [
          {
           "mItemPrefab": {
            "$ref": "bottom/pl_select_icon_item/choose_select_icon_item/viewport/content/defaulticonItem"
           },
           "mPadding": 14,
           "mInitCreateCount": 0
          }
         ]
        }
       ],
       "children": [
        {
         "name": "viewport",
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
           "$type": "RectMask2D"
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Level/ui_panel"
           },
           "color": [
            1,
            1,
            1,
            0.01
           ],
           "raycastTarget": true,
           "type": 1
          }
         ],
         "children": [
          {
           "name": "content",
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
              1
             ],
             "pivot": [
              0,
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
             "name": "defaulticonItem",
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
                150,
                150
               ]
              }
             ],
             "children": [
              {
               "name": "img_bg",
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
                  140,
                  140
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Level/ui_panel"
                 },
                 "color": [
                  1.0,
                  0.969,
                  0.941,
                  1.0
                 ],
                 "raycastTarget": true,
                 "type": 1
                },
                {
                 "$type": "Button"
                },
                {
                 "$type": "ClickEventListener"
                }
               ],
               "children": [
                {
                 "name": "img_default",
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
                    112,
                    112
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
                   "raycastTarget": false,
                   "preserveAspect": true
                  }
                 ]
                },
                {
                 "name": "img_bg_lock",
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
                    140,
                    140
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/ui_panel"
                   },
                   "color": [
                    0.3,
                    0.24,
                    0.28,
                    0.45
                   ],
                   "raycastTarget": false,
                   "type": 1
                  },
                  {
                   "$type": "Button"
                  },
                  {
                   "$type": "ClickEventListener"
                  }
                 ],
                 "active": false
                },
                {
                 "name": "img_default_ck",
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
                    146,
                    146
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/ui_frame"
                   },
                   "color": [
                    1,
                    1,
                    1,
                    1
                   ],
                   "raycastTarget": false,
                   "type": 1
                  },
                  {
                   "$type": "UIGradient",
                   "color1": [
                    1.0,
                    0.353,
                    0.541,
                    1.0
                   ],
                   "color2": [
                    1.0,
                    0.702,
                    0.278,
                    1.0
                   ],
                   "direction": 0
                  }
                 ],
                 "active": false
                },
                {
                 "name": "img_lock",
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
                    40,
                    -40
                   ],
                   "sizeDelta": [
                    50,
                    50
                   ]
                  },
                  {
                   "$type": "Image",
                   "sprite": {
                    "$asset": "Level/icon_lock"
                   },
                   "color": [
                    1.0,
                    1.0,
                    1.0,
                    1.0
                   ],
                   "raycastTarget": false
                  }
                 ],
                 "active": false
                }
               ]
              },
              {
               "name": "img_new",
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
                  50,
                  58
                 ],
                 "sizeDelta": [
                  62,
                  36
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Level/ui_badge"
                 },
                 "color": [
                  1.0,
                  0.31,
                  0.482,
                  1.0
                 ],
                 "raycastTarget": false,
                 "type": 1
                }
               ],
               "children": [
                {
                 "name": "lbl_new",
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
                    36
                   ]
                  },
                  {
                   "$type": "RichText",
                   "text": "新",
                   "fontSize": 24,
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
                   "fontStyle": 1
                  }
                 ]
                }
               ],
               "active": false
              }
             ],
             "active": false
            }
           ]
          }
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "sd_ratio_brand",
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
        340
       ],
       "sizeDelta": [
        520,
        56
       ]
      },
      {
       "$type": "Slider",
       "fillRect": {
        "$ref": "bottom/sd_ratio_brand/Fill Area/Fill",
        "component": "RectTransform"
       },
       "handleRect": {
        "$ref": "bottom/sd_ratio_brand/Handle Slide Area/Handle",
        "component": "RectTransform"
       },
       "direction": 0,
       "minValue": 0,
       "maxValue": 1,
       "value": 0.5,
       "targetGraphic": {
        "$ref": "bottom/sd_ratio_brand/Handle Slide Area/Handle",
        "component": "Image"
       }
      }
     ],
     "children": [
      {
       "name": "Background",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0,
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
          26
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/ui_bar"
         },
         "color": [
          1,
          1,
          1,
          0.92
         ],
         "raycastTarget": true,
         "type": 1
        }
       ]
      },
      {
       "name": "Fill Area",
       "layer": 5,
       "components": [
        {
         "$type": "RectTransform",
         "anchorMin": [
          0,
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
          -20,
          18
         ]
        }
       ],
       "children": [
        {
         "name": "Fill",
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
            10,
            0
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Level/ui_bar"
           },
           "color": [
            1.0,
            0.435,
            0.588,
            1.0
           ],
           "raycastTarget": false,
           "type": 1
          }
         ]
        }
       ]
      },
      {
       "name": "Handle Slide Area",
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
          -40,
          0
         ]
        }
       ],
       "children": [
        {
         "name": "Handle",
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
            56,
            0
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Level/ui_circle"
           },
           "color": [
            1,
            1,
            1,
            1
           ],
           "raycastTarget": true
          }
         ]
        }
       ]
      }
     ],
     "active": false
    }
   ]
  },
  {
   "name": "board_arrows",
   "layer": 5,
   "components": [
    {
     "$type": "RectTransform",
     "anchorMin": [
      0,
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
      140
     ]
    }
   ],
   "children": [
    {
     "name": "btn_board_leftarrow",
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
        70,
        0
       ],
       "sizeDelta": [
        96,
        96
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
       "raycastTarget": true,
       "type": 1
      },
      {
       "$type": "Button"
      }
     ],
     "children": [
      {
       "name": "img_board_leftarrow",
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
          56,
          56
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_arrow"
         },
         "color": [
          0.753,
          0.518,
          0.4,
          1.0
         ],
         "raycastTarget": false
        }
       ],
       "scale": [
        -1,
        1,
        1
       ]
      }
     ],
     "active": false
    },
    {
     "name": "btn_board_rightarrow",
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
        -70,
        0
       ],
       "sizeDelta": [
        96,
        96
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
       "raycastTarget": true,
       "type": 1
      },
      {
       "$type": "Button"
      }
     ],
     "children": [
      {
       "name": "img_board_rightarrow",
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
          56,
          56
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_arrow"
         },
         "color": [
          0.753,
          0.518,
          0.4,
          1.0
         ],
         "raycastTarget": false
        }
       ]
      }
     ],
     "active": false
    }
   ],
   "active": false
  },
  {
   "name": "pl_board",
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
     "$type": "Image",
     "color": [
      0.18,
      0.1,
      0.12,
      0.5
     ],
     "raycastTarget": true
    }
   ],
   "children": [
    {
     "name": "img_board_block",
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
        600,
        560
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_panel"
       },
       "color": [
        1.0,
        0.973,
        0.949,
        1.0
       ],
       "raycastTarget": true,
       "type": 1
      }
     ]
    },
    {
     "name": "lbl_board_title",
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
        190
       ],
       "sizeDelta": [
        540,
        70
       ]
      },
      {
       "$type": "RichText",
       "text": "我的玩具",
       "fontSize": 46,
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
    },
    {
     "name": "lbl_board_content",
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
        40
       ],
       "sizeDelta": [
        520,
        160
       ]
      },
      {
       "$type": "RichText",
       "text": "要捏一捏它吗？\n捏完它还会回到小镇里哦。",
       "fontSize": 32,
       "color": [
        0.541,
        0.416,
        0.361,
        1.0
       ],
       "alignment": 4,
       "raycastTarget": false,
       "horizontalOverflow": 1,
       "verticalOverflow": 1
      }
     ]
    },
    {
     "name": "btn_board_continue",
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
        -170
       ],
       "sizeDelta": [
        360,
        112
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
        1.0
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
       "name": "lbl_content",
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
          320,
          90
         ]
        },
        {
         "$type": "RichText",
         "text": "捏一捏",
         "fontSize": 46,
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
         "shadowColor": [
          0.6,
          0.15,
          0.3,
          0.5
         ],
         "shadowOffset": [
          0,
          -4
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "btn_board_close",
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
        262,
        242
       ],
       "sizeDelta": [
        84,
        84
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/ui_round"
       },
       "color": [
        1.0,
        0.69,
        0.769,
        1.0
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
       "name": "img_close",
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
          46,
          46
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/icon_close"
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
      }
     ]
    }
   ],
   "active": false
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
      600,
      300
     ]
    }
   ],
   "children": [
    {
     "name": "img_star_l",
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
        -170,
        20
       ],
       "sizeDelta": [
        110,
        110
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/icon_star"
       },
       "color": [
        1.0,
        0.827,
        0.302,
        1.0
       ],
       "raycastTarget": false
      }
     ]
    },
    {
     "name": "img_star_c",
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
        60
       ],
       "sizeDelta": [
        160,
        160
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/icon_star"
       },
       "color": [
        1.0,
        0.761,
        0.239,
        1.0
       ],
       "raycastTarget": false
      }
     ]
    },
    {
     "name": "img_star_r",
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
        170,
        20
       ],
       "sizeDelta": [
        110,
        110
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Level/icon_star"
       },
       "color": [
        1.0,
        0.827,
        0.302,
        1.0
       ],
       "raycastTarget": false
      }
     ]
    },
    {
     "name": "lbl_win",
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
        -90
       ],
       "sizeDelta": [
        560,
        90
       ]
      },
      {
       "$type": "RichText",
       "text": "太棒了！",
       "fontSize": 64,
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
        1.0,
        0.435,
        0.588,
        1.0
       ],
       "outlineWidth": 4
      }
     ]
    }
   ],
   "active": false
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
        "$ref": "tutorial/tu_slideLD"
       },
       "TutorialType": "leftRightSlideList",
       "DefHideType": 0,
       "DefWaitDuration": 2
      },
      {
       "$type": "GameTutorialItem",
       "gameObject": {
        "$ref": "tutorial/tu_drag_paint"
       },
       "TutorialType": "drag",
       "DefHideType": 3,
       "DefWaitDuration": 5
      },
      {
       "$type": "GameTutorialItem",
       "gameObject": {
        "$ref": "tutorial/tu_hold"
       },
       "TutorialType": "down",
       "DefHideType": 1,
       "DefWaitDuration": 5
      },
      {
       "$type": "GameTutorialItem",
       "gameObject": {
        "$ref": "tutorial/tu_dianji"
       },
       "TutorialType": "click",
       "DefHideType": 1,
       "DefWaitDuration": 5
      },
      {
       "$type": "GameTutorialItem",
       "gameObject": {
        "$ref": "tutorial/tu_drag_sculpt"
       },
       "TutorialType": "dragSculpt",
       "DefHideType": 3,
       "DefWaitDuration": 5
      },
      {
       "$type": "GameTutorialItem",
       "gameObject": {
        "$ref": "tutorial/tu_drag_ravage"
       },
       "TutorialType": "dragRavage",
       "DefHideType": 3,
       "DefWaitDuration": 5
      },
      {
       "$type": "GameTutorialItem",
       "gameObject": {
        "$ref": "tutorial/tu_select"
       },
       "TutorialType": "boardClickPlayer",
       "DefHideType": 1,
       "DefWaitDuration": 3
      }
     ]
    }
   ],
   "children": [
    {
     "name": "tu_slideLD",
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
        -360
       ],
       "sizeDelta": [
        200,
        200
       ]
      }
     ],
     "children": [
      {
       "name": "img_left",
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
          -150,
          0
         ],
         "sizeDelta": [
          60,
          60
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
       "scale": [
        -1,
        1,
        1
       ]
      },
      {
       "name": "img_right",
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
          150,
          0
         ],
         "sizeDelta": [
          60,
          60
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
          0,
          110
         ],
         "sizeDelta": [
          420,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "左右滑动，挑一个颜色",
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
     "name": "tu_dianji",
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
          0,
          110
         ],
         "sizeDelta": [
          420,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "点一点",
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
     "name": "tu_hold",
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
        200,
        200
       ]
      }
     ],
     "children": [
      {
       "name": "img_circle",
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
          180,
          180
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Level/ui_ring"
         },
         "color": [
          1,
          1,
          1,
          0.8
         ],
         "raycastTarget": false
        }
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
          0,
          110
         ],
         "sizeDelta": [
          420,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "按住不放",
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
     "name": "tu_drag_paint",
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
        -40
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
          0,
          110
         ],
         "sizeDelta": [
          420,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "拖动手指",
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
     "name": "tu_drag_sculpt",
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
        -40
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
          0,
          110
         ],
         "sizeDelta": [
          420,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "拖动来塑形",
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
     "name": "tu_drag_ravage",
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
          0,
          110
         ],
         "sizeDelta": [
          420,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "用力捏一捏",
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
     "name": "tu_select",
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
        120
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
          140,
          110
         ],
         "sizeDelta": [
          420,
          60
         ]
        },
        {
         "$type": "RichText",
         "text": "点一点你做的玩具",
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
