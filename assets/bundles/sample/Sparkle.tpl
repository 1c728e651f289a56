{
  "name": "Sparkle",
  "components": [
    {"$type": "ParticleSystem", "duration": 1, "looping": false, "maxParticles": 60,
     "startLifetime": {"min": 0.6, "max": 1.0}, "startSpeed": {"min": 1.5, "max": 3},
     "startSize": {"min": 0.15, "max": 0.3}, "startRotation": {"min": 0, "max": 360},
     "startColor": {"min": "#FFE066FF", "max": "#FF80C0FF"}, "gravityModifier": 0.3,
     "rateOverTime": 0, "bursts": [{"time": 0, "count": 40}],
     "shape": {"shapeType": 1, "radius": 0.2},
     "colorOverLifetime": {"keys": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 0.7, "color": "#FFFFFFFF"},
                                    {"time": 1, "color": "#FFFFFF00"}]}},
    {"$type": "ParticleSystemRenderer", "sharedMaterials": [{"$asset": "sample/SparkleMaterial"}]}
  ]
}
