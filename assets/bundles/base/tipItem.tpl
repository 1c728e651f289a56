{
 "name": "tipItem",
 "components": [
  { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [420, 70] },
  { "$type": "Text", "text": "", "fontSize": 40, "color": [1.0, 0.824, 0.247, 1.0], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
 ]
}
