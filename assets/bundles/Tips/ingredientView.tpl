{
 "name": "ingredientView",
 "components": [
  { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
 ],
 "children": [
  {
   "name": "bg",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
    { "$type": "Image", "color": [0.12, 0.06, 0.1, 0.6], "raycastTarget": true }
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
     ],
     "active": false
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
    { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -20], "sizeDelta": [600, 800] },
    { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_panel" }, "type": 1 }
   ],
   "children": [
    {
     "name": "content",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
      { "$type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": 1, "childForceExpandWidth": false, "childForceExpandHeight": false, "childControlWidth": false, "childControlHeight": false }
     ],
     "active": false,
     "children": [
      {
       "name": "gridLaoutGroup",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [540, 200] },
        { "$type": "GridLayoutGroup", "cellSize": [170, 190], "spacing": [15, 0], "constraint": 1, "constraintCount": 3, "childAlignment": 1 }
       ],
       "children": [
        {
         "name": "btn_squishy",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [170, 190] },
          { "$type": "Image", "color": [1.0, 0.86, 0.9, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 },
          { "$type": "Button" }
         ],
         "children": [
          {
           "name": "img_maker_painting",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 16], "sizeDelta": [130, 130] },
            { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/maker_squishy" }, "preserveAspect": true }
           ]
          },
          {
           "name": "img_flag",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -64], "sizeDelta": [150, 44] },
            { "$type": "Image", "color": [0.96, 0.45, 0.6, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_flag" }, "type": 1 }
           ],
           "children": [
            {
             "name": "lbl_name",
             "components": [
              { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
              { "$type": "Text", "text": "捏捏乐", "fontSize": 26, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "btn_candyFloss",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [170, 190] },
          { "$type": "Image", "color": [0.84, 0.91, 1.0, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 },
          { "$type": "Button" }
         ],
         "children": [
          {
           "name": "img_maker_stencil",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 16], "sizeDelta": [130, 130] },
            { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/maker_candyfloss" }, "preserveAspect": true }
           ]
          }
         ]
        },
        {
         "name": "btn_nanoTape",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [170, 190] },
          { "$type": "Image", "color": [0.82, 0.96, 0.9, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_card" }, "type": 1 },
          { "$type": "Button" }
         ],
         "children": [
          {
           "name": "img_maker_tape",
           "components": [
            { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 16], "sizeDelta": [130, 130] },
            { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/maker_nanotape" }, "preserveAspect": true }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "img_glow",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 130], "sizeDelta": [470, 470] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_glow" } }
     ]
    },
    {
     "name": "img_icon",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 130], "sizeDelta": [250, 250] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_ingredient" }, "preserveAspect": true }
     ],
     "children": [
      {
       "name": "bg_fx",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [400, 400] },
        { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_sparkle" } }
       ]
      }
     ]
    },
    {
     "name": "lbl_desc",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -56], "sizeDelta": [540, 60] },
      { "$type": "Text", "text": "新材料到手，快用它做个玩具吧！", "fontSize": 34, "color": [0.55, 0.36, 0.45, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
     ]
    },
    {
     "name": "btn_mixmore",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -178], "sizeDelta": [460, 116] },
      { "$type": "Image", "color": [1.0, 0.47, 0.62, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_button" }, "type": 1 },
      { "$type": "Button" }
     ],
     "children": [
      {
       "name": "lbl_content",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 6], "sizeDelta": [0, 0] },
        { "$type": "Text", "text": "马上去做玩具", "fontSize": 42, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
       ]
      }
     ]
    },
    {
     "name": "btn_continue",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -304], "sizeDelta": [460, 108] },
      { "$type": "Image", "color": [0.45, 0.74, 0.95, 1], "raycastTarget": true, "sprite": { "$asset": "Tips/tips_button" }, "type": 1 },
      { "$type": "Button" }
     ],
     "children": [
      {
       "name": "lbl_mixmore_content",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 6], "sizeDelta": [0, 0] },
        { "$type": "Text", "text": "继续逛逛", "fontSize": 38, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "top",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 392], "sizeDelta": [560, 150] }
   ],
   "children": [
    {
     "name": "img_ribbon",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Tips/tips_ribbon" } }
     ]
    },
    {
     "name": "lbl_title",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 10], "sizeDelta": [400, 90] },
      { "$type": "Text", "text": "获得新材料！", "fontSize": 48, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
     ]
    }
   ]
  }
 ]
}
