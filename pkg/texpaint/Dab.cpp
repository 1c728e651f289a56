#include "pkg/texpaint/Dab.h"

#include <algorithm>
#include <cmath>

#include "pkg/texpaint/TexelBlend.h"
#include "pkg/texpaint/UvRaster.h"

namespace pkg::texpaint {
namespace {

// A texel whose centre lies within one texel outside a triangle still feeds bilinear reads
// inside it, so it is painted too: seams between UV islands show no bare rim.
constexpr float kSeamMargin = 1.0f;

// The brush's falloff from the squared normalised distance, as Brush::Falloff.
struct Falloff {
  explicit Falloff(float hardness)
      : hardness2(hardness * hardness), invSoft(hardness < 1.0f ? 1.0f / (1.0f - hardness) : 0.0f) {}
  float operator()(float d2) const {
    if (!(d2 < 1.0f)) return 0.0f;
    if (d2 <= hardness2) return 1.0f;
    const float t = (1.0f - std::sqrt(d2)) * invSoft;
    return t * t * (3.0f - 2.0f * t);
  }
  float hardness2;
  float invSoft;
};

template <class Blend>
inline void Write(uint32_t* texels, uint32_t index, const Blend& blend, float weight,
                  std::vector<TexelChange>* changes) {
  const uint32_t before = texels[index];
  const uint32_t after = blend(before, weight);
  if (after == before) return;
  texels[index] = after;
  if (changes) changes->push_back({index, before, after});
}

int FloorInt(float f) { return int(std::floor(f)); }
int CeilInt(float f) { return int(std::ceil(f)); }

}  // namespace

bool Dab::Circle(eng::PixelBuffer& pixels, const eng::Vector2& uv, float radius, const Brush& brush,
                 std::vector<TexelChange>* changes) {
  if (!pixels.isRGBA8() || pixels.empty()) return false;
  if (!(radius > 0.0f) || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return true;
  const int w = pixels.width(), h = pixels.height();
  const float cx = uv.x * float(w), cy = uv.y * float(h);
  const float rx = radius * float(w), ry = radius * float(h);
  const int y0 = std::max(0, FloorInt(cy - ry)), y1 = std::min(h - 1, CeilInt(cy + ry));
  const float invRx = 1.0f / rx, invRy = 1.0f / ry;
  const Falloff falloff(brush.hardness);
  uint32_t* texels = pixels.rgba8();
  blend::WithBlend(brush, [&](const auto& blend) {
    for (int y = y0; y <= y1; ++y) {
      const float dy = (float(y) + 0.5f - cy) * invRy;
      const float dy2 = dy * dy;
      if (dy2 >= 1.0f) continue;
      const float half = rx * std::sqrt(1.0f - dy2);  // the disc's half-width on this row, in texels
      const int x0 = std::max(0, FloorInt(cx - half)), x1 = std::min(w - 1, CeilInt(cx + half));
      const uint32_t base = uint32_t(y) * uint32_t(w);
      for (int x = x0; x <= x1; ++x) {
        const float dx = (float(x) + 0.5f - cx) * invRx;
        const float weight = falloff(dx * dx + dy2);
        if (weight > 0.0f) Write(texels, base + uint32_t(x), blend, weight, changes);
      }
    }
  });
  return true;
}

bool Dab::Sphere(eng::PixelBuffer& pixels, const SurfaceTriangles& s, const eng::Vector3& centre, float radius,
                 const Brush& brush, DabScratch& scratch, std::vector<TexelChange>* changes) {
  using eng::Vector2;
  using eng::Vector3;
  if (!pixels.isRGBA8() || pixels.empty()) return false;
  if (!(radius > 0.0f) || !s.positions || !s.uvs || !s.indices) return true;
  const int w = pixels.width(), h = pixels.height();
  const float r2 = radius * radius, invR2 = 1.0f / r2;
  const Falloff falloff(brush.hardness);
  scratch.Prepare(size_t(w) * size_t(h));
  for (size_t t = 0; t + 2 < s.indexCount; t += 3) {
    const uint32_t i0 = s.indices[t], i1 = s.indices[t + 1], i2 = s.indices[t + 2];
    if (i0 >= s.vertexCount || i1 >= s.vertexCount || i2 >= s.vertexCount) continue;
    const Vector3 a = s.positions[i0], b = s.positions[i1], c = s.positions[i2];
    // The ball must reach the triangle's box.
    const Vector3 lo = Vector3::Min(Vector3::Min(a, b), c), hi = Vector3::Max(Vector3::Max(a, b), c);
    if ((Vector3::Min(Vector3::Max(centre, lo), hi) - centre).sqrMagnitude() > r2) continue;

    const Vector2 pa(s.uvs[i0].x * float(w), s.uvs[i0].y * float(h));
    const Vector2 pb(s.uvs[i1].x * float(w), s.uvs[i1].y * float(h));
    const Vector2 pc(s.uvs[i2].x * float(w), s.uvs[i2].y * float(h));
    const float area = UvRaster::Cross(pb - pa, pc - pa);
    if (!(std::fabs(area) > 1e-12f)) continue;  // no texels of its own
    const float inv = 1.0f / area;
    // Barycentric weights and the surface point are affine in the texel position, so along
    // a row each is a start value plus a step; the texels that are both on the triangle
    // (within the seam margin) and inside the ball form one run per row.
    const float dw0x = (pb.y - pc.y) * inv;
    const float dw1x = (pc.y - pa.y) * inv;
    const float dw2x = -dw0x - dw1x;
    const float slack[3] = {kSeamMargin * (pc - pb).magnitude() * std::fabs(inv),
                            kSeamMargin * (pa - pc).magnitude() * std::fabs(inv),
                            kSeamMargin * (pb - pa).magnitude() * std::fabs(inv)};
    const Vector3 gx = (a - c) * dw0x + (b - c) * dw1x;  // surface step per texel along a row
    const float gx2 = gx.sqrMagnitude();
    const float pad = kSeamMargin + 1.0f;
    const int minY = std::max(0, FloorInt(std::min({pa.y, pb.y, pc.y}) - pad));
    const int maxY = std::min(h - 1, CeilInt(std::max({pa.y, pb.y, pc.y}) + pad));
    const int minX = std::max(0, FloorInt(std::min({pa.x, pb.x, pc.x}) - pad));
    const int maxX = std::min(w - 1, CeilInt(std::max({pa.x, pb.x, pc.x}) + pad));
    if (minX > maxX) continue;
    const float px0 = float(minX) + 0.5f;
    for (int y = minY; y <= maxY; ++y) {
      const Vector2 p(px0, float(y) + 0.5f);
      const float w0 = UvRaster::Cross(pc - pb, p - pb) * inv;
      const float w1 = UvRaster::Cross(pa - pc, p - pc) * inv;
      const float ws[3] = {w0, w1, 1.0f - w0 - w1};
      const float steps[3] = {dw0x, dw1x, dw2x};
      // Texel offsets k from minX where every weight stays above its slack.
      float from = 0.0f, to = float(maxX - minX);
      for (int e = 0; e < 3 && from <= to; ++e) {
        const float edge = -slack[e] - ws[e];  // need ws + steps * k >= -slack
        if (steps[e] > 0.0f) from = std::max(from, edge / steps[e]);
        else if (steps[e] < 0.0f) to = std::min(to, edge / steps[e]);
        else if (edge > 0.0f) to = -1.0f;
      }
      if (from > to) continue;
      // Inside the ball: |q + gx k|^2 < r^2, a quadratic in k.
      const Vector3 q = c + (a - c) * w0 + (b - c) * w1 - centre;
      const float half = Vector3::Dot(q, gx), rest = q.sqrMagnitude() - r2;
      if (gx2 > 1e-20f) {
        const float disc = half * half - gx2 * rest;
        if (disc <= 0.0f) continue;
        const float root = std::sqrt(disc);
        from = std::max(from, (-half - root) / gx2);
        to = std::min(to, (-half + root) / gx2);
      } else if (rest >= 0.0f) {
        continue;
      }
      const int k0 = std::max(0, CeilInt(from - 1e-4f)), k1 = std::min(maxX - minX, FloorInt(to + 1e-4f));
      Vector3 point = q + gx * float(k0);
      for (int k = k0; k <= k1; ++k, point += gx) {
        const float weight = falloff(point.sqrMagnitude() * invR2);
        if (weight > 0.0f) scratch.Mark(uint32_t(y) * uint32_t(w) + uint32_t(minX + k), weight);
      }
    }
  }
  uint32_t* texels = pixels.rgba8();
  blend::WithBlend(brush, [&](const auto& blend) {
    for (uint32_t index : scratch.touched()) Write(texels, index, blend, scratch.weight(index), changes);
  });
  scratch.Clear();
  return true;
}

bool Dab::Fill(eng::PixelBuffer& pixels, const Brush& brush) {
  if (!pixels.isRGBA8()) return false;
  uint32_t* texels = pixels.rgba8();
  const size_t count = size_t(pixels.width()) * size_t(pixels.height());
  const bool opaqueOver = brush.blend == BlendMode::AlphaBlend && brush.color.a * brush.strength >= 1.0f;
  const bool fullReplace = brush.blend == BlendMode::Replace && brush.strength >= 1.0f;
  if (opaqueOver || fullReplace) {
    // The result does not depend on what was there.
    const uint32_t value = BlendTexel(0, brush, 1.0f);
    std::fill(texels, texels + count, value);
    return true;
  }
  blend::WithBlend(brush, [&](const auto& blend) {
    for (size_t i = 0; i < count; ++i) texels[i] = blend(texels[i], 1.0f);
  });
  return true;
}

}  // namespace pkg::texpaint
