{
 "name": "alertView",
 "components": [
  { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
  { "$type": "Alter" }
 ],
 "children": [
  {
   "name": "alpha",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
    { "$type": "Image", "color": [0, 0, 0, 0.55], "raycastTarget": true }
   ]
  },
  {
   "name": "goBg",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [620, 460] },
    { "$type": "Image", "color": [1.0, 0.973, 0.984, 1.0], "raycastTarget": true, "sprite": { "$asset": "base/alert_panel" }, "type": 1 }
   ],
   "children": [
    {
     "name": "txtTitle",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -36], "sizeDelta": [560, 64] },
      { "$type": "Text", "text": "提示", "fontSize": 44, "color": [0.361, 0.227, 0.322, 1.0], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
     ]
    },
    {
     "name": "txtContent",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 30], "sizeDelta": [540, 170] },
      { "$type": "Text", "text": "", "fontSize": 32, "color": [0.478, 0.353, 0.431, 1.0], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1 }
     ]
    },
    {
     "name": "horizontal",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 40], "sizeDelta": [520, 92] },
      { "$type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 4, "childForceExpandWidth": false, "childForceExpandHeight": false, "childControlWidth": true, "childControlHeight": true }
     ],
     "children": [
      {
       "name": "btnCancel",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [230, 92] },
        { "$type": "Image", "color": [0.961, 0.604, 0.682, 1.0], "raycastTarget": true, "sprite": { "$asset": "base/alert_button" }, "type": 1 },
        { "$type": "Button" },
        { "$type": "LayoutElement", "preferredWidth": 230, "preferredHeight": 92 }
       ],
       "children": [
        {
         "name": "cancelText",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
          { "$type": "Text", "text": "取消", "fontSize": 36, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
         ]
        }
       ]
      },
      {
       "name": "btnSure",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [230, 92] },
        { "$type": "Image", "color": [0.424, 0.788, 0.604, 1.0], "raycastTarget": true, "sprite": { "$asset": "base/alert_button" }, "type": 1 },
        { "$type": "Button" },
        { "$type": "LayoutElement", "preferredWidth": 230, "preferredHeight": 92 }
       ],
       "children": [
        {
         "name": "sureText",
         "components": [
          { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
          { "$type": "Text", "text": "确定", "fontSize": 36, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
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
