#pragma once
#include "engine/math/Color.h"
#include "pkg/texpaint/BlendMode.h"

namespace pkg::texpaint {

// What one dab lays down: the colour, how strongly (opacity × pressure), how hard its edge
// is (1: full strength to the rim; 0: fading from the centre) and how it blends.
struct Brush {
  eng::Color color{1, 1, 1, 1};
  float strength = 1.0f;
  float hardness = 1.0f;
  BlendMode blend = BlendMode::AlphaBlend;

  // The brush's weight at a normalised distance d from the centre (0 centre, 1 rim):
  // full out to `hardness`, then easing to 0 at the rim.
  float Falloff(float d) const {
    if (!(d < 1.0f)) return 0.0f;
    if (d <= hardness) return 1.0f;
    const float t = (1.0f - d) / (1.0f - hardness);
    return t * t * (3.0f - 2.0f * t);
  }
};

}  // namespace pkg::texpaint
