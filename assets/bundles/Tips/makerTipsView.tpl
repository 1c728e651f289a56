{
 "name": "makerTipsView",
 "components": [
  { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
 ],
 "children": [
  {
   "name": "bg",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
    { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_bg" } }
   ]
  },
  {
   "name": "top",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ]
  },
  {
   "name": "bottom",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ]
  },
  {
   "name": "left",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ]
  },
  {
   "name": "right",
   "components": [
    { "$type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ]
  },
  {
   "name": "topLeft",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ]
  },
  {
   "name": "topRight",
   "components": [
    { "$type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ],
   "children": [
    {
     "name": "btn_close",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [-72, -96], "sizeDelta": [96, 96] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_close" } },
      { "$type": "Button" }
     ]
    }
   ]
  },
  {
   "name": "bottomLeft",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ]
  },
  {
   "name": "bottomRight",
   "components": [
    { "$type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ]
  },
  {
   "name": "center",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -36], "sizeDelta": [660, 1060] }
   ],
   "children": [
    {
     "name": "content",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
      { "$type": "VerticalLayoutGroup", "spacing": 18, "childAlignment": 1, "childForceExpandWidth": false, "childForceExpandHeight": false, "childControlWidth": false, "childControlHeight": false }
     ],
     "children": [
      {
       "name": "lbl_title",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [660, 96] },
        { "$type": "Text", "text": "选一个玩具开始做吧！", "fontSize": 54, "color": [0.86, 0.36, 0.47, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
       ]
      },
      {
       "name": "lbl_tip",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [660, 48] },
        { "$type": "Text", "text": "升到更高等级，解锁更多做法", "fontSize": 32, "color": [0.47, 0.29, 0.37, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1 }
       ]
      },
      {
       "name": "gridLaoutGroup",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [630, 670] },
        { "$type": "GridLayoutGroup", "cellSize": [300, 320], "spacing": [30, 30], "constraint": 1, "constraintCount": 2, "childAlignment": 1 }
       ],
       "children": [
        {
         "name": "btn_squishy",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [300, 320] },
          { "$type": "Image", "color": [1.0, 0.86, 0.9, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 },
          { "$type": "Button" }
         ],
         "children": [
          {
           "name": "img_icon",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 30], "sizeDelta": [210, 210] },
            { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/maker_squishy" }, "preserveAspect": true }
           ]
          },
          {
           "name": "img_flag",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -112], "sizeDelta": [240, 62] },
            { "$type": "Image", "color": [0.96, 0.45, 0.6, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "children": [
            {
             "name": "lbl_name",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 2], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "捏捏乐", "fontSize": 36, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          },
          {
           "name": "img_lockbg",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 4], "sizeDelta": [-6, -12] },
            { "$type": "Image", "color": [0.22, 0.15, 0.28, 0.62], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 }
           ],
           "active": false,
           "children": [
            {
             "name": "img_lock",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 36], "sizeDelta": [110, 110] },
              { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_lock" }, "preserveAspect": true }
             ],
             "children": [
              {
               "name": "lbl_level",
               "components": [
                { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -100], "sizeDelta": [260, 56] },
                { "$type": "Text", "text": "LEVEL 1", "fontSize": 40, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "img_coming",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [92, 132], "sizeDelta": [150, 54] },
            { "$type": "Image", "color": [1.0, 0.62, 0.3, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "active": false,
           "children": [
            {
             "name": "lbl_coming",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 1], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "敬请期待", "fontSize": 28, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "btn_candyFloss",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [300, 320] },
          { "$type": "Image", "color": [0.84, 0.91, 1.0, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 },
          { "$type": "Button" }
         ],
         "children": [
          {
           "name": "img_icon",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 30], "sizeDelta": [210, 210] },
            { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/maker_candyfloss" }, "preserveAspect": true }
           ]
          },
          {
           "name": "img_flag",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -112], "sizeDelta": [240, 62] },
            { "$type": "Image", "color": [0.42, 0.62, 0.95, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "children": [
            {
             "name": "lbl_name",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 2], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "棉花糖", "fontSize": 36, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          },
          {
           "name": "img_lockbg",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 4], "sizeDelta": [-6, -12] },
            { "$type": "Image", "color": [0.22, 0.15, 0.28, 0.62], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 }
           ],
           "active": false,
           "children": [
            {
             "name": "img_lock",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 36], "sizeDelta": [110, 110] },
              { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_lock" }, "preserveAspect": true }
             ],
             "children": [
              {
               "name": "lbl_level",
               "components": [
                { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -100], "sizeDelta": [260, 56] },
                { "$type": "Text", "text": "LEVEL 2", "fontSize": 40, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "img_coming",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [92, 132], "sizeDelta": [150, 54] },
            { "$type": "Image", "color": [1.0, 0.62, 0.3, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "active": false,
           "children": [
            {
             "name": "lbl_coming",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 1], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "敬请期待", "fontSize": 28, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "btn_nanoTape",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [300, 320] },
          { "$type": "Image", "color": [0.82, 0.96, 0.9, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 },
          { "$type": "Button" }
         ],
         "children": [
          {
           "name": "img_icon",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 30], "sizeDelta": [210, 210] },
            { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/maker_nanotape" }, "preserveAspect": true }
           ]
          },
          {
           "name": "img_flag",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -112], "sizeDelta": [240, 62] },
            { "$type": "Image", "color": [0.25, 0.72, 0.6, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "children": [
            {
             "name": "lbl_name",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 2], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "纳米胶带", "fontSize": 36, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          },
          {
           "name": "img_lockbg",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 4], "sizeDelta": [-6, -12] },
            { "$type": "Image", "color": [0.22, 0.15, 0.28, 0.62], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 }
           ],
           "active": false,
           "children": [
            {
             "name": "img_lock",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 36], "sizeDelta": [110, 110] },
              { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_lock" }, "preserveAspect": true }
             ],
             "children": [
              {
               "name": "lbl_level",
               "components": [
                { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -100], "sizeDelta": [260, 56] },
                { "$type": "Text", "text": "LEVEL 3", "fontSize": 40, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "img_coming",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [92, 132], "sizeDelta": [150, 54] },
            { "$type": "Image", "color": [1.0, 0.62, 0.3, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "active": false,
           "children": [
            {
             "name": "lbl_coming",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 1], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "敬请期待", "fontSize": 28, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "btn_grooveBox",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [300, 320] },
          { "$type": "Image", "color": [0.9, 0.86, 1.0, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 },
          { "$type": "Button" }
         ],
         "children": [
          {
           "name": "img_icon",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 30], "sizeDelta": [210, 210] },
            { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/maker_groovebox" }, "preserveAspect": true }
           ]
          },
          {
           "name": "img_flag",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -112], "sizeDelta": [240, 62] },
            { "$type": "Image", "color": [0.58, 0.46, 0.86, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "children": [
            {
             "name": "lbl_name",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 2], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "滴胶盒", "fontSize": 36, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          },
          {
           "name": "img_lockbg",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 4], "sizeDelta": [-6, -12] },
            { "$type": "Image", "color": [0.22, 0.15, 0.28, 0.62], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 }
           ],
           "active": false,
           "children": [
            {
             "name": "img_lock",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 36], "sizeDelta": [110, 110] },
              { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_lock" }, "preserveAspect": true }
             ],
             "children": [
              {
               "name": "lbl_level",
               "components": [
                { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -100], "sizeDelta": [260, 56] },
                { "$type": "Text", "text": "LEVEL 4", "fontSize": 40, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "img_coming",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [92, 132], "sizeDelta": [150, 54] },
            { "$type": "Image", "color": [1.0, 0.62, 0.3, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "active": false,
           "children": [
            {
             "name": "lbl_coming",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 1], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "敬请期待", "fontSize": 28, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "btn_soon",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "anchoredPosition": [0, -30], "sizeDelta": [630, 120] },
          { "$type": "Image", "color": [0.97, 0.94, 0.98, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 },
          { "$type": "Button" },
          { "$type": "LayoutElement", "ignoreLayout": true }
         ],
         "children": [
          {
           "name": "lbl_soon",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 4], "sizeDelta": [0, 0] },
            { "$type": "Text", "text": "更多玩具  敬请期待…", "fontSize": 36, "color": [0.62, 0.5, 0.66, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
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
 ]
}
