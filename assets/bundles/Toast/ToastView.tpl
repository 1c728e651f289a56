{
 "name": "ToastView",
 "components": [
  { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
 ],
 "children": [
  {
   "name": "bgImg",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -380], "sizeDelta": [560, 96] },
    { "$type": "Image", "color": [0.16, 0.11, 0.15, 0.82], "raycastTarget": false, "sprite": { "$asset": "Toast/toast_panel" }, "type": 1 }
   ],
   "children": [
    {
     "name": "tipText",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [-40, 0] },
      { "$type": "Text", "text": "", "fontSize": 32, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1 }
     ]
    }
   ]
  }
 ]
}
