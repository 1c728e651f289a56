{
  "name": "Toy",
  "components": [
    {"$type": "AudioSource", "volume": 0.5, "playOnAwake": false, "clip": {"$asset": "sample_shared/Blip"}}
  ],
  "children": [
    {"name": "Body", "position": [0, 1, 0],
     "components": [{"$type": "DragTarget", "dragger": {"$ref": "Body/Eye", "component": "CircleDragger"}}],
     "children": [{"name": "Eye", "position": [0.25, 0.5, 0], "components": [{"$type": "CircleDragger", "radius": 0.75}]}]},
    {"name": "Tail", "scale": [1, 2, 1]}
  ]
}
