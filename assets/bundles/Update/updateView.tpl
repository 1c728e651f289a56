{
  "name": "updateView", "layer": 5,
  "components": [{"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [
    {"name": "bg", "layer": 5,
     "components": [
       {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"$type": "Image", "color": "#FBEFDC"}
     ]},
    {"name": "top", "layer": 5,
     "components": [{"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 200]}]},
    {"name": "bottom", "layer": 5,
     "components": [{"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 200]}]},
    {"name": "left", "layer": 5,
     "components": [{"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [120, 0]}]},
    {"name": "right", "layer": 5,
     "components": [{"$type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [120, 0]}]},
    {"name": "topLeft", "layer": 5,
     "components": [{"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [120, 120]}]},
    {"name": "topRight", "layer": 5,
     "components": [{"$type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [120, 120]}]},
    {"name": "bottomLeft", "layer": 5,
     "components": [{"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [120, 120]}]},
    {"name": "bottomRight", "layer": 5,
     "components": [{"$type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [120, 120]}]},
    {"name": "center", "layer": 5,
     "components": [{"$type": "RectTransform", "sizeDelta": [600, 400]}],
     "children": [
       {"name": "txt_title", "layer": 5,
        "components": [
          {"$type": "RectTransform", "anchoredPosition": [0, 110], "sizeDelta": [600, 70]},
          {"$type": "Text", "text": "正在更新玩具工坊", "fontSize": 40, "alignment": 4, "color": "#6B3F2E",
           "raycastTarget": false}
        ]},
       {"name": "img_fr", "layer": 5,
        "components": [
          {"$type": "RectTransform", "anchoredPosition": [0, -20], "sizeDelta": [520, 40]},
          {"$type": "Image", "color": "#E8D3B9"}
        ],
        "children": [
          {"name": "img_fr_light", "layer": 5,
           "components": [
             {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
             {"$type": "Image", "color": "#FF8FAB", "type": 3, "fillMethod": 0, "fillOrigin": 0, "fillAmount": 0}
           ]},
          {"name": "img_loading", "layer": 5,
           "components": [
             {"$type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [-40, 0],
              "sizeDelta": [36, 36]},
             {"$type": "Image", "sprite": {"$asset": "res_toys/disc"}, "color": "#FF9DB4"}
           ]},
          {"name": "txt_jd", "layer": 5,
           "components": [
             {"$type": "RectTransform", "anchoredPosition": [0, -60], "sizeDelta": [520, 60]},
             {"$type": "Text", "text": "0%", "fontSize": 36, "alignment": 4, "color": "#9A6B55",
              "raycastTarget": false}
           ]}
        ]}
     ]}
  ]
}
