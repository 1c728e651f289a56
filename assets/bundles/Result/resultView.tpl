{
 "name": "resultView",
 "components": [
  { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] }
 ],
 "children": [
  {
   "name": "mask",
   "components": [
    { "$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },
    { "$type": "Image", "color": [0.12, 0.06, 0.1, 0.55], "raycastTarget": true }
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
    { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [640, 1000] }
   ],
   "children": [
    {
     "name": "img_bg",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -40], "sizeDelta": [620, 880] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": true, "sprite": { "$asset": "Result/result_panel" }, "type": 1 }
     ]
    },
    {
     "name": "img_star_left",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [-236, 470], "sizeDelta": [76, 76] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Result/result_star" } }
     ]
    },
    {
     "name": "img_star_right",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [236, 470], "sizeDelta": [76, 76] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Result/result_star" } }
     ]
    },
    {
     "name": "img_star_top",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 500], "sizeDelta": [96, 96] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Result/result_star" } }
     ]
    },
    {
     "name": "img_win",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 392], "sizeDelta": [600, 170] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Result/result_ribbon" } }
     ],
     "children": [
      {
       "name": "lbl_win",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 10], "sizeDelta": [420, 90] },
        { "$type": "Text", "text": "制作完成！", "fontSize": 52, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
       ]
      }
     ]
    },
    {
     "name": "img_photo_bg",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 40], "sizeDelta": [460, 540] },
      { "$type": "Image", "color": [1.0, 0.88, 0.86, 1], "raycastTarget": false, "sprite": { "$asset": "Result/result_photo_card" }, "type": 1 }
     ],
     "children": [
      {
       "name": "img_photo",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, 46], "sizeDelta": [400, 400] },
        { "$type": "RawImage", "color": [1, 1, 1, 1], "raycastTarget": false }
       ]
      },
      {
       "name": "lbl_photo",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -214], "sizeDelta": [400, 60] },
        { "$type": "Text", "text": "我的新玩具", "fontSize": 36, "color": [0.55, 0.38, 0.43, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
       ]
      },
      {
       "name": "img_sticker_a",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [-196, 238], "sizeDelta": [64, 64] },
        { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Result/result_star" } }
       ]
      },
      {
       "name": "img_sticker_b",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [196, -150], "sizeDelta": [52, 52] },
        { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Result/result_star" } }
       ]
      }
     ]
    },
    {
     "name": "lbl_tip",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -276], "sizeDelta": [560, 56] },
      { "$type": "Text", "text": "它会搬进你的玩具小镇哦", "fontSize": 32, "color": [0.55, 0.38, 0.43, 1], "alignment": 4, "raycastTarget": false, "supportRichText": false, "horizontalOverflow": 0, "verticalOverflow": 1 }
     ]
    },
    {
     "name": "btn_next",
     "components": [
      { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [0, -376], "sizeDelta": [420, 124] },
      { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": true, "sprite": { "$asset": "Result/result_button" }, "type": 1 },
      { "$type": "Button" }
     ],
     "children": [
      {
       "name": "lbl_next",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [-36, 8], "sizeDelta": [240, 80] },
        { "$type": "Text", "text": "继续", "fontSize": 48, "color": [1, 1, 1, 1], "alignment": 4, "raycastTarget": false, "supportRichText": true, "horizontalOverflow": 0, "verticalOverflow": 1, "fontStyle": 1 }
       ]
      },
      {
       "name": "img_next",
       "components": [
        { "$type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "anchoredPosition": [92, 8], "sizeDelta": [56, 56] },
        { "$type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false, "sprite": { "$asset": "Result/result_arrow" }, "preserveAspect": true }
       ]
      }
     ]
    }
   ]
  }
 ]
}
