#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Vector2.h"

namespace pkg::texpaint {

// Walks the texels of one triangle laid out in texture space. Corners are in texel units
// (uv × size); a texel belongs to the triangle when its centre lies inside it or less
// than `margin` texels outside an edge, so neighbouring triangles leave no gap along a
// seam. The walk is limited to the rectangle [minX, maxX] × [minY, maxY] (inclusive texel
// indices, already inside the image). fn(x, y, w0, w1, w2) gets the barycentric weights
// of the texel centre (slightly outside [0, 1] in the margin).
class UvRaster {
 public:
  template <class Fn>
  static void Triangle(const eng::Vector2& a, const eng::Vector2& b, const eng::Vector2& c, float margin, int minX,
                       int minY, int maxX, int maxY, Fn&& fn) {
    const float area = Cross(b - a, c - a);
    if (!(std::fabs(area) > 1e-12f)) return;
    const float inv = 1.0f / area;
    // Each weight may go this far below 0 in the margin.
    const float slack0 = margin * (c - b).magnitude() * std::fabs(inv);
    const float slack1 = margin * (a - c).magnitude() * std::fabs(inv);
    const float slack2 = margin * (b - a).magnitude() * std::fabs(inv);
    const float pad = margin + 1.0f;
    minX = std::max(minX, int(std::floor(std::min({a.x, b.x, c.x}) - pad)));
    maxX = std::min(maxX, int(std::ceil(std::max({a.x, b.x, c.x}) + pad)));
    minY = std::max(minY, int(std::floor(std::min({a.y, b.y, c.y}) - pad)));
    maxY = std::min(maxY, int(std::ceil(std::max({a.y, b.y, c.y}) + pad)));
    // Weights are affine in the texel position: step them along the row.
    const float dw0x = (b.y - c.y) * inv, dw1x = (c.y - a.y) * inv;
    for (int y = minY; y <= maxY; ++y) {
      const eng::Vector2 p(float(minX) + 0.5f, float(y) + 0.5f);
      float w0 = Cross(c - b, p - b) * inv;
      float w1 = Cross(a - c, p - c) * inv;
      for (int x = minX; x <= maxX; ++x, w0 += dw0x, w1 += dw1x) {
        const float w2 = 1.0f - w0 - w1;
        if (w0 < -slack0 || w1 < -slack1 || w2 < -slack2) continue;
        fn(x, y, w0, w1, w2);
      }
    }
  }

  static float Cross(const eng::Vector2& u, const eng::Vector2& v) { return u.x * v.y - u.y * v.x; }
};

}  // namespace pkg::texpaint
