{
  "name": "Toy",
  "components": [
    {"$type": "SampleProbe", "speed": 2.5, "label": "toy", "note": {"$asset": "sample_shared/Note"}}
  ],
  "children": [
    {"name": "Body", "position": [0, 1, 0],
     "components": [{"$type": "SampleProbe", "label": "body", "peer": {"$ref": "Body/Eye", "component": "SampleProbe"}}],
     "children": [{"name": "Eye", "position": [0.25, 0.5, 0], "components": [{"$type": "SampleProbe", "label": "eye"}]}]},
    {"name": "Tail", "scale": [1, 2, 1]}
  ]
}
