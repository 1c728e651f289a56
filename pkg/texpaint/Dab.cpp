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

void Write(uint32_t* texels, uint32_t index, const Brush& brush, float weight, std::vector<TexelChange>* changes) {
  const uint32_t before = texels[index];
  const uint32_t after = BlendTexel(before, brush, weight);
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
  uint32_t* texels = pixels.rgba8();
  for (int y = y0; y <= y1; ++y) {
    const float dy = (float(y) + 0.5f - cy) / ry;
    const float left = 1.0f - dy * dy;
    if (left <= 0.0f) continue;
    const float half = rx * std::sqrt(left);  // the disc's half-width on this row, in texels
    const int x0 = std::max(0, FloorInt(cx - half)), x1 = std::min(w - 1, CeilInt(cx + half));
    for (int x = x0; x <= x1; ++x) {
      const float dx = (float(x) + 0.5f - cx) / rx;
      const float weight = brush.Falloff(std::sqrt(dx * dx + dy * dy));
      if (weight > 0.0f) Write(texels, uint32_t(y) * uint32_t(w) + uint32_t(x), brush, weight, changes);
    }
  }
  return true;
}

bool Dab::Sphere(eng::PixelBuffer& pixels, const SurfaceTriangles& s, const eng::Vector3& centre, float radius,
                 const Brush& brush, DabScratch& scratch, std::vector<TexelChange>* changes) {
  using eng::Vector2;
  using eng::Vector3;
  if (!pixels.isRGBA8() || pixels.empty()) return false;
  if (!(radius > 0.0f) || !s.positions || !s.uvs || !s.indices) return true;
  const int w = pixels.width(), h = pixels.height();
  const float r2 = radius * radius, invRadius = 1.0f / radius;
  scratch.Prepare(size_t(w) * size_t(h));
  for (size_t t = 0; t + 2 < s.indexCount; t += 3) {
    const uint32_t i0 = s.indices[t], i1 = s.indices[t + 1], i2 = s.indices[t + 2];
    if (i0 >= s.vertexCount || i1 >= s.vertexCount || i2 >= s.vertexCount) continue;
    const Vector3 a = s.positions[i0], b = s.positions[i1], c = s.positions[i2];
    // The ball must reach the triangle's box, then its plane.
    const Vector3 lo = Vector3::Min(Vector3::Min(a, b), c), hi = Vector3::Max(Vector3::Max(a, b), c);
    if ((Vector3::Min(Vector3::Max(centre, lo), hi) - centre).sqrMagnitude() > r2) continue;
    const Vector3 e1 = b - a, e2 = c - a;
    const float g11 = Vector3::Dot(e1, e1), g12 = Vector3::Dot(e1, e2), g22 = Vector3::Dot(e2, e2);
    const float det = g11 * g22 - g12 * g12;
    if (!(det > 1e-20f)) continue;
    const Vector3 n = Vector3::Cross(e1, e2);
    const float nLen = n.magnitude();
    const float planeDistance = Vector3::Dot(centre - a, n) / nLen;
    const float disc2 = r2 - planeDistance * planeDistance;
    if (disc2 <= 0.0f) continue;
    const float disc = std::sqrt(disc2);

    const Vector2 pa(s.uvs[i0].x * float(w), s.uvs[i0].y * float(h));
    const Vector2 pb(s.uvs[i1].x * float(w), s.uvs[i1].y * float(h));
    const Vector2 pc(s.uvs[i2].x * float(w), s.uvs[i2].y * float(h));
    // Texture space is affine over the triangle: the disc where the ball cuts the plane maps
    // to an ellipse whose box bounds the texels to visit.
    const Vector3 foot = centre - n * (planeDistance / nLen);
    const float q1 = Vector3::Dot(foot - a, e1), q2 = Vector3::Dot(foot - a, e2);
    const float fs = (g22 * q1 - g12 * q2) / det, ft = (g11 * q2 - g12 * q1) / det;
    const Vector2 d1 = pb - pa, d2 = pc - pa;
    const Vector2 footUv = pa + d1 * fs + d2 * ft;
    auto gradient = [&](float du1, float du2) {
      const float alpha = (g22 * du1 - g12 * du2) / det, beta = (g11 * du2 - g12 * du1) / det;
      return (e1 * alpha + e2 * beta).magnitude();
    };
    const float ex = disc * gradient(d1.x, d2.x) + kSeamMargin + 1.0f;
    const float ey = disc * gradient(d1.y, d2.y) + kSeamMargin + 1.0f;
    const int minX = std::max(0, FloorInt(footUv.x - ex)), maxX = std::min(w - 1, CeilInt(footUv.x + ex));
    const int minY = std::max(0, FloorInt(footUv.y - ey)), maxY = std::min(h - 1, CeilInt(footUv.y + ey));
    if (minX > maxX || minY > maxY) continue;
    UvRaster::Triangle(pa, pb, pc, kSeamMargin, minX, minY, maxX, maxY,
                       [&](int x, int y, float w0, float w1, float w2) {
                         const Vector3 p = a * w0 + b * w1 + c * w2;
                         const float d2c = (p - centre).sqrMagnitude();
                         if (d2c >= r2) return;
                         const float weight = brush.Falloff(std::sqrt(d2c) * invRadius);
                         if (weight > 0.0f) scratch.Mark(uint32_t(y) * uint32_t(w) + uint32_t(x), weight);
                       });
  }
  uint32_t* texels = pixels.rgba8();
  for (uint32_t index : scratch.touched()) Write(texels, index, brush, scratch.weight(index), changes);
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
  for (size_t i = 0; i < count; ++i) texels[i] = BlendTexel(texels[i], brush, 1.0f);
  return true;
}

}  // namespace pkg::texpaint
