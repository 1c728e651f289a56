{
 "name": "loadingView",
 "components": [
  { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
 ],
 "children": [
  {
   "name": "bg",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ],
   "children": [
    {
     "name": "image",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": true, "sprite": { "$asset": "Loading/loading_bg" } }
     ]
    }
   ]
  },
  {
   "name": "center",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 140], "sizeDelta": [600, 600] },
    { "$type": "Animator" }
   ],
   "children": [
    {
     "name": "img_logo_ios",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 60], "sizeDelta": [360, 360] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Loading/loading_logo" } }
     ],
     "active": false
    },
    {
     "name": "img_logo_gp",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 60], "sizeDelta": [360, 360] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Loading/loading_logo" } }
     ]
    },
    {
     "name": "lbl_title",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -190], "sizeDelta": [600, 110] },
      { "$type": "Text", "text": "玩具工坊", "fontSize": 84, "color": [0.878, 0.439, 0.31, 1.0], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
     ]
    },
    {
     "name": "lbl_subtitle",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -270], "sizeDelta": [600, 60] },
      { "$type": "Text", "text": "捏一捏，做一个属于你的玩具", "fontSize": 34, "color": [0.612, 0.416, 0.525, 1.0], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1 }
     ]
    }
   ]
  },
  {
   "name": "bottom",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [0, 300] }
   ],
   "children": [
    {
     "name": "img_bg",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -10], "sizeDelta": [560, 48] },
      { "$type": "Image", "color": [1, 1, 1, 0.85], "raycastTarget": false, "sprite": { "$asset": "Loading/loading_bar" }, "type": 1 }
     ],
     "children": [
      {
       "name": "img_fr",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [548, 36] },
        { "$type": "Image", "color": [1.0, 0.498, 0.659, 1.0], "raycastTarget": false, "sprite": { "$asset": "Loading/loading_fill" }, "type": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0.1 }
       ]
      },
      {
       "name": "img_load",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0], "anchoredPosition": [0, 14], "sizeDelta": [560, 56] },
        { "$type": "Text", "text": "加载中…", "fontSize": 32, "color": [0.478, 0.306, 0.431, 1.0], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1 }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "top",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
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
   "name": "topRight",
   "components": [
    { "$type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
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
   "name": "topLeft",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
   ]
  }
 ]
}
