{
 "name": "gameManagerView",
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
      0
     ],
     "sizeDelta": [
      640,
      1060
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
        -38
       ],
       "sizeDelta": [
        600,
        940
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "GameManager/gm_panel"
       },
       "color": [
        0.3,
        0.2,
        0.5,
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
        -30
       ],
       "sizeDelta": [
        600,
        940
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "GameManager/gm_panel"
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
          0
         ],
         "sizeDelta": [
          540,
          900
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
         "name": "set_coins",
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
            350
           ],
           "sizeDelta": [
            540,
            94
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "GameManager/gm_pill"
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
              -222,
              0
             ],
             "sizeDelta": [
              74,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_circle"
             },
             "color": [
              1.0,
              0.74,
              0.2,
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
                46,
                46
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "GameManager/icon_coin"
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
              -110,
              0
             ],
             "sizeDelta": [
              130,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "金币",
             "fontSize": 36,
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
              128,
              0
             ],
             "sizeDelta": [
              244,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_field"
             },
             "color": [
              0.93,
              0.84,
              0.8,
              1
             ],
             "raycastTarget": false,
             "type": 1
            },
            {
             "$type": "Button"
            }
           ],
           "children": [
            {
             "name": "InputFieldCoins",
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
                244,
                74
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
               "$type": "InputField",
               "transition": 0,
               "contentType": 1,
               "characterLimit": 10,
               "textComponent": {
                "$ref": "center/setting_box/set_list/set_coins/btn_bgm/InputFieldCoins/Text",
                "component": "Text"
               },
               "placeholder": {
                "$ref": "center/setting_box/set_list/set_coins/btn_bgm/InputFieldCoins/Placeholder",
                "component": "Text"
               }
              }
             ],
             "children": [
              {
               "name": "img_field",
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
                  236,
                  66
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "GameManager/gm_field"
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
               "name": "Placeholder",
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
                  208,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "输入数量",
                 "fontSize": 30,
                 "color": [
                  0.78,
                  0.7,
                  0.66,
                  1
                 ],
                 "alignment": 3,
                 "raycastTarget": false,
                 "horizontalOverflow": 1,
                 "verticalOverflow": 1
                }
               ]
              },
              {
               "name": "Text",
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
                  208,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "",
                 "fontSize": 36,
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
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "set_diamond",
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
            240
           ],
           "sizeDelta": [
            540,
            94
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "GameManager/gm_pill"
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
              -222,
              0
             ],
             "sizeDelta": [
              74,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_circle"
             },
             "color": [
              0.36,
              0.68,
              1.0,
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
                46,
                46
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "GameManager/icon_diamond"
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
              -110,
              0
             ],
             "sizeDelta": [
              130,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "钻石",
             "fontSize": 36,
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
              128,
              0
             ],
             "sizeDelta": [
              244,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_field"
             },
             "color": [
              0.93,
              0.84,
              0.8,
              1
             ],
             "raycastTarget": false,
             "type": 1
            },
            {
             "$type": "Button"
            }
           ],
           "children": [
            {
             "name": "InputFieldDiamond",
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
                244,
                74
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
               "$type": "InputField",
               "transition": 0,
               "contentType": 1,
               "characterLimit": 10,
               "textComponent": {
                "$ref": "center/setting_box/set_list/set_diamond/btn_bgm/InputFieldDiamond/Text",
                "component": "Text"
               },
               "placeholder": {
                "$ref": "center/setting_box/set_list/set_diamond/btn_bgm/InputFieldDiamond/Placeholder",
                "component": "Text"
               }
              }
             ],
             "children": [
              {
               "name": "img_field",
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
                  236,
                  66
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "GameManager/gm_field"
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
               "name": "Placeholder",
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
                  208,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "输入数量",
                 "fontSize": 30,
                 "color": [
                  0.78,
                  0.7,
                  0.66,
                  1
                 ],
                 "alignment": 3,
                 "raycastTarget": false,
                 "horizontalOverflow": 1,
                 "verticalOverflow": 1
                }
               ]
              },
              {
               "name": "Text",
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
                  208,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "",
                 "fontSize": 36,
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
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "set_wood",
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
            130
           ],
           "sizeDelta": [
            540,
            94
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "GameManager/gm_pill"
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
              -222,
              0
             ],
             "sizeDelta": [
              74,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_circle"
             },
             "color": [
              0.74,
              0.5,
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
                46,
                46
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "GameManager/icon_wood"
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
              -110,
              0
             ],
             "sizeDelta": [
              130,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "木材",
             "fontSize": 36,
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
              128,
              0
             ],
             "sizeDelta": [
              244,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_field"
             },
             "color": [
              0.93,
              0.84,
              0.8,
              1
             ],
             "raycastTarget": false,
             "type": 1
            },
            {
             "$type": "Button"
            }
           ],
           "children": [
            {
             "name": "InputFieldWood",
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
                244,
                74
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
               "$type": "InputField",
               "transition": 0,
               "contentType": 1,
               "characterLimit": 10,
               "textComponent": {
                "$ref": "center/setting_box/set_list/set_wood/btn_bgm/InputFieldWood/Text",
                "component": "Text"
               },
               "placeholder": {
                "$ref": "center/setting_box/set_list/set_wood/btn_bgm/InputFieldWood/Placeholder",
                "component": "Text"
               }
              }
             ],
             "children": [
              {
               "name": "img_field",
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
                  236,
                  66
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "GameManager/gm_field"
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
               "name": "Placeholder",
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
                  208,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "输入数量",
                 "fontSize": 30,
                 "color": [
                  0.78,
                  0.7,
                  0.66,
                  1
                 ],
                 "alignment": 3,
                 "raycastTarget": false,
                 "horizontalOverflow": 1,
                 "verticalOverflow": 1
                }
               ]
              },
              {
               "name": "Text",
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
                  208,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "",
                 "fontSize": 36,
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
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "set_stone",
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
            540,
            94
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "GameManager/gm_pill"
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
              -222,
              0
             ],
             "sizeDelta": [
              74,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_circle"
             },
             "color": [
              0.58,
              0.6,
              0.68,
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
                46,
                46
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "GameManager/icon_stone"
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
              -110,
              0
             ],
             "sizeDelta": [
              130,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "石头",
             "fontSize": 36,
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
              128,
              0
             ],
             "sizeDelta": [
              244,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_field"
             },
             "color": [
              0.93,
              0.84,
              0.8,
              1
             ],
             "raycastTarget": false,
             "type": 1
            },
            {
             "$type": "Button"
            }
           ],
           "children": [
            {
             "name": "InputFieldStone",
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
                244,
                74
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
               "$type": "InputField",
               "transition": 0,
               "contentType": 1,
               "characterLimit": 10,
               "textComponent": {
                "$ref": "center/setting_box/set_list/set_stone/btn_bgm/InputFieldStone/Text",
                "component": "Text"
               },
               "placeholder": {
                "$ref": "center/setting_box/set_list/set_stone/btn_bgm/InputFieldStone/Placeholder",
                "component": "Text"
               }
              }
             ],
             "children": [
              {
               "name": "img_field",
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
                  236,
                  66
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "GameManager/gm_field"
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
               "name": "Placeholder",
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
                  208,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "输入数量",
                 "fontSize": 30,
                 "color": [
                  0.78,
                  0.7,
                  0.66,
                  1
                 ],
                 "alignment": 3,
                 "raycastTarget": false,
                 "horizontalOverflow": 1,
                 "verticalOverflow": 1
                }
               ]
              },
              {
               "name": "Text",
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
                  208,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "",
                 "fontSize": 36,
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
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "set_level",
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
            -220
           ],
           "sizeDelta": [
            540,
            94
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "GameManager/gm_pill"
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
              -222,
              0
             ],
             "sizeDelta": [
              74,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_circle"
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
                46,
                46
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "GameManager/icon_level"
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
              -110,
              0
             ],
             "sizeDelta": [
              130,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "关卡",
             "fontSize": 36,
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
              44,
              0
             ],
             "sizeDelta": [
              150,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_field"
             },
             "color": [
              0.93,
              0.84,
              0.8,
              1
             ],
             "raycastTarget": false,
             "type": 1
            },
            {
             "$type": "Button"
            }
           ],
           "children": [
            {
             "name": "InputFieldLevel",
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
                74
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
               "$type": "InputField",
               "transition": 0,
               "contentType": 1,
               "characterLimit": 10,
               "textComponent": {
                "$ref": "center/setting_box/set_list/set_level/btn_bgm/InputFieldLevel/Text",
                "component": "Text"
               },
               "placeholder": {
                "$ref": "center/setting_box/set_list/set_level/btn_bgm/InputFieldLevel/Placeholder",
                "component": "Text"
               }
              }
             ],
             "children": [
              {
               "name": "img_field",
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
                  142,
                  66
                 ]
                },
                {
                 "$type": "Image",
                 "sprite": {
                  "$asset": "GameManager/gm_field"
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
               "name": "Placeholder",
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
                  114,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "关卡号",
                 "fontSize": 30,
                 "color": [
                  0.78,
                  0.7,
                  0.66,
                  1
                 ],
                 "alignment": 3,
                 "raycastTarget": false,
                 "horizontalOverflow": 1,
                 "verticalOverflow": 1
                }
               ]
              },
              {
               "name": "Text",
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
                  114,
                  60
                 ]
                },
                {
                 "$type": "Text",
                 "text": "",
                 "fontSize": 36,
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
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "set_ad",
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
            -330
           ],
           "sizeDelta": [
            540,
            94
           ]
          },
          {
           "$type": "Image",
           "sprite": {
            "$asset": "GameManager/gm_pill"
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
              -222,
              0
             ],
             "sizeDelta": [
              74,
              74
             ]
            },
            {
             "$type": "Image",
             "sprite": {
              "$asset": "GameManager/gm_circle"
             },
             "color": [
              1.0,
              0.6,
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
                46,
                46
               ]
              },
              {
               "$type": "Image",
               "sprite": {
                "$asset": "GameManager/icon_ad"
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
              -110,
              0
             ],
             "sizeDelta": [
              130,
              60
             ]
            },
            {
             "$type": "Text",
             "text": "广告",
             "fontSize": 36,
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
           "name": "btn_ad",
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
              168,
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
                "$asset": "GameManager/gm_pill"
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
                  "$asset": "GameManager/gm_pill"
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
                  "$asset": "GameManager/gm_circle"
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
                "$asset": "GameManager/gm_pill"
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
                  "$asset": "GameManager/gm_ring"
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
                  "$asset": "GameManager/gm_circle"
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
       "name": "btn_account_up_shadow",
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
          -92
         ],
         "sizeDelta": [
          400,
          88
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "GameManager/gm_pill"
         },
         "color": [
          0.12,
          0.45,
          0.35,
          0.3
         ],
         "raycastTarget": false,
         "type": 1
        }
       ]
      },
      {
       "name": "btn_account_up",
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
          -86
         ],
         "sizeDelta": [
          400,
          88
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "GameManager/gm_pill"
         },
         "color": [
          0.31,
          0.812,
          0.651,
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
         "name": "Text",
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
            376,
            76
           ]
          },
          {
           "$type": "RichText",
           "text": "添加以上数量",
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
           "shadowColor": [
            0.12,
            0.45,
            0.35,
            0.5
           ],
           "shadowOffset": [
            0,
            -3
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
          -152
         ],
         "sizeDelta": [
          500,
          4
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "GameManager/gm_pill"
         },
         "color": [
          0.93,
          0.84,
          0.8,
          1
         ],
         "raycastTarget": false,
         "type": 1
        }
       ]
      },
      {
       "name": "btn_level_up_shadow",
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
          192,
          -226
         ],
         "sizeDelta": [
          124,
          74
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "GameManager/gm_pill"
         },
         "color": [
          0.12,
          0.45,
          0.35,
          0.3
         ],
         "raycastTarget": false,
         "type": 1
        }
       ]
      },
      {
       "name": "btn_level_up",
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
          192,
          -220
         ],
         "sizeDelta": [
          124,
          74
         ]
        },
        {
         "$type": "Image",
         "sprite": {
          "$asset": "GameManager/gm_pill"
         },
         "color": [
          0.31,
          0.812,
          0.651,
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
         "name": "Text",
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
            62
           ]
          },
          {
           "$type": "RichText",
           "text": "前往",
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
           "shadowColor": [
            0.12,
            0.45,
            0.35,
            0.5
           ],
           "shadowOffset": [
            0,
            -3
           ]
          }
         ]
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
          -414
         ],
         "sizeDelta": [
          520,
          44
         ]
        },
        {
         "$type": "Text",
         "text": "负数为扣除 · 每次改动都会立即保存",
         "fontSize": 26,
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
        432
       ],
       "sizeDelta": [
        420,
        104
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "GameManager/gm_pill"
       },
       "color": [
        0.3,
        0.2,
        0.6,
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
        440
       ],
       "sizeDelta": [
        420,
        104
       ]
      },
      {
       "$type": "Image",
       "sprite": {
        "$asset": "GameManager/gm_pill"
       },
       "color": [
        0.56,
        0.46,
        0.92,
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
          -118,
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
          "$asset": "GameManager/icon_tool"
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
          220,
          70
         ]
        },
        {
         "$type": "RichText",
         "text": "测试面板",
         "fontSize": 48,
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
          0.3,
          0.2,
          0.6,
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
          300,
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
          "$asset": "GameManager/gm_circle"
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
            "$asset": "GameManager/icon_close"
           },
           "color": [
            0.56,
            0.46,
            0.92,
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
