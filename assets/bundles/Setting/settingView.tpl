{
 "name": "settingView",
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
   "name": "bg",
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
      1,
      1,
      1,
      0
     ],
     "raycastTarget": true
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
      1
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
      0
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
      1,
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
   "name": "topLeft",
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
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "topRight",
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
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "bottomLeft",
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
      0,
      0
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
   "name": "bottomRight",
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
      1,
      0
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
      20
     ],
     "sizeDelta": [
      640,
      720
     ]
    }
   ],
   "children": [
    {
     "name": "box_shadow",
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
        -48
       ],
       "sizeDelta": [
        600,
        600
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Setting/set_panel"
       },
       "color": [
        0.45,
        0.22,
        0.16,
        0.22
       ],
       "raycastTarget": false,
       "type": 1
      }
     ]
    },
    {
     "name": "setting_box",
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
        600,
        600
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Setting/set_panel"
       },
       "color": [
        1.0,
        0.976,
        0.945,
        1
       ],
       "raycastTarget": true,
       "type": 1
      }
     ],
     "children": [
      {
       "name": "set_list",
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
          18
         ],
         "sizeDelta": [
          540,
          400
         ]
        },
        {
         "$type": "Image",
         "color": [
          1,
          1,
          1,
          0
         ],
         "raycastTarget": false
        }
       ],
       "children": [
        {
         "name": "set_bgm",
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
            140
           ],
           "sizeDelta": [
            540,
            118
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Setting/set_pill"
           },
           "color": [
            1.0,
            0.925,
            0.89,
            1
           ],
           "raycastTarget": false,
           "type": 1
          }
         ],
         "children": [
          {
           "name": "img_bgm",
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
              -200,
              0
             ],
             "sizeDelta": [
              86,
              86
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "Setting/set_circle"
             },
             "color": [
              1.0,
              0.435,
              0.588,
              1
             ],
             "raycastTarget": false
            }
           ],
           "children": [
            {
             "name": "img_sound",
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
                54,
                54
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/icon_music"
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
          },
          {
           "name": "lbl_name",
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
              -44,
              0
             ],
             "sizeDelta": [
              180,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "音乐",
             "fontSize": 40,
             "color": [
              0.42,
              0.25,
              0.18,
              1
             ],
             "alignment": 3,
             "raycastTarget": false,
             "horizontalOverflow": 1,
             "verticalOverflow": 1,
             "fontStyle": 1
            }
           ]
          },
          {
           "name": "btn_bgm",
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
              150,
              78
             ]
            },
            {
             "$type": "Image",
             "color": [
              1,
              1,
              1,
              0
             ],
             "raycastTarget": true
            },
            {
             "$type": "Button"
            }
           ],
           "children": [
            {
             "name": "kg_s",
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
                78
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/set_pill"
               },
               "color": [
                0.31,
                0.812,
                0.651,
                1
               ],
               "raycastTarget": false,
               "type": 1
              }
             ],
             "children": [
              {
               "name": "img_on",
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
                  -38,
                  0
                 ],
                 "sizeDelta": [
                  10,
                  32
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_pill"
                 },
                 "color": [
                  1,
                  1,
                  1,
                  1
                 ],
                 "raycastTarget": false,
                 "type": 1
                }
               ]
              },
              {
               "name": "img_yuan",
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
                  36,
                  0
                 ],
                 "sizeDelta": [
                  64,
                  64
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_circle"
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
            },
            {
             "name": "kg_ns",
             "layer": 5,
             "active": false,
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
                78
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/set_pill"
               },
               "color": [
                0.85,
                0.82,
                0.8,
                1
               ],
               "raycastTarget": false,
               "type": 1
              }
             ],
             "children": [
              {
               "name": "img_off",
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
                  38,
                  0
                 ],
                 "sizeDelta": [
                  28,
                  28
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_ring"
                 },
                 "color": [
                  0.66,
                  0.6,
                  0.57,
                  1
                 ],
                 "raycastTarget": false
                }
               ]
              },
              {
               "name": "img_yuan",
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
                  -36,
                  0
                 ],
                 "sizeDelta": [
                  64,
                  64
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_circle"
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
          }
         ]
        },
        {
         "name": "set_sound",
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
            540,
            118
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Setting/set_pill"
           },
           "color": [
            1.0,
            0.925,
            0.89,
            1
           ],
           "raycastTarget": false,
           "type": 1
          }
         ],
         "children": [
          {
           "name": "img_sound",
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
              -200,
              0
             ],
             "sizeDelta": [
              86,
              86
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "Setting/set_circle"
             },
             "color": [
              1.0,
              0.69,
              0.3,
              1
             ],
             "raycastTarget": false
            }
           ],
           "children": [
            {
             "name": "img_icon",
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
                54,
                54
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/icon_sound"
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
          },
          {
           "name": "lbl_name",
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
              -44,
              0
             ],
             "sizeDelta": [
              180,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "音效",
             "fontSize": 40,
             "color": [
              0.42,
              0.25,
              0.18,
              1
             ],
             "alignment": 3,
             "raycastTarget": false,
             "horizontalOverflow": 1,
             "verticalOverflow": 1,
             "fontStyle": 1
            }
           ]
          },
          {
           "name": "btn_sound",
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
              150,
              78
             ]
            },
            {
             "$type": "Image",
             "color": [
              1,
              1,
              1,
              0
             ],
             "raycastTarget": true
            },
            {
             "$type": "Button"
            }
           ],
           "children": [
            {
             "name": "kg_s",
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
                78
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/set_pill"
               },
               "color": [
                0.31,
                0.812,
                0.651,
                1
               ],
               "raycastTarget": false,
               "type": 1
              }
             ],
             "children": [
              {
               "name": "img_on",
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
                  -38,
                  0
                 ],
                 "sizeDelta": [
                  10,
                  32
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_pill"
                 },
                 "color": [
                  1,
                  1,
                  1,
                  1
                 ],
                 "raycastTarget": false,
                 "type": 1
                }
               ]
              },
              {
               "name": "img_yuan",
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
                  36,
                  0
                 ],
                 "sizeDelta": [
                  64,
                  64
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_circle"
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
            },
            {
             "name": "kg_ns",
             "layer": 5,
             "active": false,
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
                78
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/set_pill"
               },
               "color": [
                0.85,
                0.82,
                0.8,
                1
               ],
               "raycastTarget": false,
               "type": 1
              }
             ],
             "children": [
              {
               "name": "img_off",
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
                  38,
                  0
                 ],
                 "sizeDelta": [
                  28,
                  28
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_ring"
                 },
                 "color": [
                  0.66,
                  0.6,
                  0.57,
                  1
                 ],
                 "raycastTarget": false
                }
               ]
              },
              {
               "name": "img_yuan",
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
                  -36,
                  0
                 ],
                 "sizeDelta": [
                  64,
                  64
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_circle"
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
          }
         ]
        },
        {
         "name": "set_zd",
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
            -140
           ],
           "sizeDelta": [
            540,
            118
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Setting/set_pill"
           },
           "color": [
            1.0,
            0.925,
            0.89,
            1
           ],
           "raycastTarget": false,
           "type": 1
          }
         ],
         "children": [
          {
           "name": "img_zd",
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
              -200,
              0
             ],
             "sizeDelta": [
              86,
              86
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "Setting/set_circle"
             },
             "color": [
              0.45,
              0.66,
              0.95,
              1
             ],
             "raycastTarget": false
            }
           ],
           "children": [
            {
             "name": "img_icon",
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
                54,
                54
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/icon_vibrate"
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
          },
          {
           "name": "lbl_name",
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
              -44,
              0
             ],
             "sizeDelta": [
              180,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "震动",
             "fontSize": 40,
             "color": [
              0.42,
              0.25,
              0.18,
              1
             ],
             "alignment": 3,
             "raycastTarget": false,
             "horizontalOverflow": 1,
             "verticalOverflow": 1,
             "fontStyle": 1
            }
           ]
          },
          {
           "name": "btn_zd",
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
              150,
              78
             ]
            },
            {
             "$type": "Image",
             "color": [
              1,
              1,
              1,
              0
             ],
             "raycastTarget": true
            },
            {
             "$type": "Button"
            }
           ],
           "children": [
            {
             "name": "kg_s",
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
                78
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/set_pill"
               },
               "color": [
                0.31,
                0.812,
                0.651,
                1
               ],
               "raycastTarget": false,
               "type": 1
              }
             ],
             "children": [
              {
               "name": "img_on",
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
                  -38,
                  0
                 ],
                 "sizeDelta": [
                  10,
                  32
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_pill"
                 },
                 "color": [
                  1,
                  1,
                  1,
                  1
                 ],
                 "raycastTarget": false,
                 "type": 1
                }
               ]
              },
              {
               "name": "img_yuan",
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
                  36,
                  0
                 ],
                 "sizeDelta": [
                  64,
                  64
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_circle"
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
            },
            {
             "name": "kg_ns",
             "layer": 5,
             "active": false,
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
                78
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "Setting/set_pill"
               },
               "color": [
                0.85,
                0.82,
                0.8,
                1
               ],
               "raycastTarget": false,
               "type": 1
              }
             ],
             "children": [
              {
               "name": "img_off",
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
                  38,
                  0
                 ],
                 "sizeDelta": [
                  28,
                  28
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_ring"
                 },
                 "color": [
                  0.66,
                  0.6,
                  0.57,
                  1
                 ],
                 "raycastTarget": false
                }
               ]
              },
              {
               "name": "img_yuan",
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
                  -36,
                  0
                 ],
                 "sizeDelta": [
                  64,
                  64
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "Setting/set_circle"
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
          }
         ]
        }
       ]
      },
      {
       "name": "setting_line",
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
          -212
         ],
         "sizeDelta": [
          500,
          4
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Setting/set_pill"
         },
         "color": [
          0.93,
          0.86,
          0.82,
          1
         ],
         "raycastTarget": false,
         "type": 1
        }
       ]
      },
      {
       "name": "lbl_tip",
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
          -252
         ],
         "sizeDelta": [
          500,
          44
         ]
        },
        {
         "$type": "Text",
         "text": "每次切换都会自动保存",
         "fontSize": 28,
         "color": [
          0.62,
          0.5,
          0.44,
          1
         ],
         "alignment": 4,
         "raycastTarget": false,
         "horizontalOverflow": 1,
         "verticalOverflow": 1
        }
       ]
      }
     ]
    },
    {
     "name": "title_shadow",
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
        252
       ],
       "sizeDelta": [
        380,
        104
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Setting/set_pill"
       },
       "color": [
        0.6,
        0.15,
        0.3,
        0.3
       ],
       "raycastTarget": false,
       "type": 1
      }
     ]
    },
    {
     "name": "img_title_setting",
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
        260
       ],
       "sizeDelta": [
        380,
        104
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "Setting/set_pill"
       },
       "color": [
        1.0,
        0.435,
        0.588,
        1
       ],
       "raycastTarget": true,
       "type": 1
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
          -80,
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
          "$asset": "Setting/icon_gear"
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
       "name": "lbl_title",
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
          2
         ],
         "sizeDelta": [
          160,
          70
         ]
        },
        {
         "$type": "RichText",
         "text": "设置",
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
      },
      {
       "name": "btn_gm",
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
          -80,
          0
         ],
         "sizeDelta": [
          80,
          80
         ]
        },
        {
         "$type": "Image",
         "color": [
          1,
          1,
          1,
          0
         ],
         "raycastTarget": true
        },
        {
         "$type": "Button"
        }
       ]
      },
      {
       "name": "btn_close",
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
          282,
          -6
         ],
         "sizeDelta": [
          88,
          88
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "Setting/set_circle"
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
            40,
            40
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "Setting/icon_close"
           },
           "color": [
            1.0,
            0.435,
            0.588,
            1
           ],
           "raycastTarget": false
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
