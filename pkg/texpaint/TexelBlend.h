#pragma once
#include <cstdint>

#include "engine/render/PixelBuffer.h"
#include "pkg/texpaint/Brush.h"

namespace pkg::texpaint {

// A texel (packed RGBA bytes) after the brush met it with the given weight (its falloff
// there, 0..1). Pure, so the kernels may call it from any thread.
inline uint32_t BlendTexel(uint32_t texel, const Brush& brush, float weight) {
  constexpr float k = 1.0f / 255.0f;
  float d[4] = {float(texel & 0xFF) * k, float((texel >> 8) & 0xFF) * k, float((texel >> 16) & 0xFF) * k,
                float(texel >> 24) * k};
  const float c[4] = {brush.color.r, brush.color.g, brush.color.b, brush.color.a};
  const float s = brush.strength * weight;
  float o[4];
  switch (brush.blend) {
    case BlendMode::AlphaBlend: {
      float a = c[3] * s;
      a = a < 0 ? 0 : a > 1 ? 1 : a;
      const float keep = d[3] * (1.0f - a);
      o[3] = a + keep;
      for (int i = 0; i < 3; ++i) o[i] = o[3] > 0 ? (c[i] * a + d[i] * keep) / o[3] : d[i];
      break;
    }
    case BlendMode::Replace: {
      const float t = s < 0 ? 0 : s > 1 ? 1 : s;
      for (int i = 0; i < 4; ++i) o[i] = d[i] + (c[i] - d[i]) * t;
      break;
    }
    case BlendMode::Additive:
      for (int i = 0; i < 4; ++i) o[i] = d[i] + c[i] * s;
      break;
    case BlendMode::Subtractive:
      for (int i = 0; i < 4; ++i) o[i] = d[i] - c[i] * s;
      break;
    case BlendMode::Multiply: {
      const float t = s < 0 ? 0 : s > 1 ? 1 : s;
      for (int i = 0; i < 4; ++i) o[i] = d[i] * (1.0f + (c[i] - 1.0f) * t);
      break;
    }
  }
  return uint32_t(eng::ToUnorm8(o[0])) | (uint32_t(eng::ToUnorm8(o[1])) << 8) |
         (uint32_t(eng::ToUnorm8(o[2])) << 16) | (uint32_t(eng::ToUnorm8(o[3])) << 24);
}

}  // namespace pkg::texpaint
