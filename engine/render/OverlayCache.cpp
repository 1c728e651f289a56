#include "engine/render/OverlayCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DrawList.h"
#include "engine/render/ShaderPass.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// A 64-bit running hash over words: good enough to tell draws apart, and quick over the
// few kilobytes of geometry a UI frame has.
class Hasher {
 public:
  void Word(uint64_t v) {
    h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0xFF51AFD7ED558CCDull;
  }
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      uint64_t v;
      std::memcpy(&v, p + i, 8);
      Word(v);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p + i, size - i);
    Word(tail ^ (uint64_t(size) << 56));
  }
  template <class T>
  void Array(const T* data, int count) {
    Word(data ? uint64_t(count) : ~0ull);
    if (data) Bytes(data, sizeof(T) * size_t(count));
  }
  void Floats(const float* f, int n) { Bytes(f, sizeof(float) * size_t(n)); }
  void Pointer(const void* p) { Word(uint64_t(reinterpret_cast<uintptr_t>(p))); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xCBF29CE484222325ull;
};

void HashMatrix(Hasher& h, const Matrix4x4& m) { h.Floats(m.m, 16); }

void HashColor(Hasher& h, const Color& c) {
  const float f[4] = {c.r, c.g, c.b, c.a};
  h.Floats(f, 4);
}

void HashVector(Hasher& h, const Vector4& v) {
  const float f[4] = {v.x, v.y, v.z, v.w};
  h.Floats(f, 4);
}

}  // namespace

OverlayCache::Record OverlayCache::Describe(const DrawItem& d, int width, int height) {
  Record r;
  r.comparable = d.pass && d.pass->dependsOnlyOnInputs;
  Hasher h;
  h.Pointer(d.pass);
  const DrawConstants& c = d.constants;
  for (const Matrix4x4* m : {&c.model, &c.view, &c.projection, &c.viewProjection, &c.modelViewProjection, &c.normalMatrix})
    HashMatrix(h, *m);
  const float camera[6] = {c.cameraPosition.x, c.cameraPosition.y, c.cameraPosition.z,
                           c.lightDirection.x, c.lightDirection.y, c.lightDirection.z};
  h.Floats(camera, 6);
  HashColor(h, c.lightColor);
  HashColor(h, c.ambient);
  h.Pointer(c.material);
  for (const TextureSampler& t : c.textures) {
    h.Pointer(t.texture);
    h.Word(t.texture ? t.texture->contentVersion() : 0);
    h.Pointer(t.pixels);
    h.Word(uint64_t(uint32_t(t.width)) | (uint64_t(uint32_t(t.height)) << 32));
    h.Word(uint64_t(t.filter) | (uint64_t(t.wrapU) << 8) | (uint64_t(t.wrapV) << 16));
    HashVector(h, t.scaleOffset);
  }
  for (const Color& col : c.colors) HashColor(h, col);
  for (const Vector4& v : c.vectors) HashVector(h, v);
  h.Floats(c.floats, 8);
  h.Array(d.positions, d.vertexCount);
  h.Array(d.normals, d.vertexCount);
  h.Array(d.tangents, d.vertexCount);
  h.Array(d.uv, d.vertexCount);
  h.Array(d.uv2, d.vertexCount);
  h.Array(d.colors, d.vertexCount);
  h.Array(d.indices, d.indexCount);
  h.Word(uint64_t(d.mirrored) | (uint64_t(d.scissor) << 1));
  if (d.scissor) {
    const int s[4] = {d.scissorX0, d.scissorY0, d.scissorX1, d.scissorY1};
    h.Bytes(s, sizeof(s));
  }
  r.signature = h.value();

  // The screen rectangle of its vertices, one pixel wider all round; the whole screen when
  // a vertex lies behind the eye or is not finite.
  r.x0 = 0;
  r.y0 = 0;
  r.x1 = width;
  r.y1 = height;
  float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
  bool whole = d.vertexCount <= 0 || !d.positions;
  for (int i = 0; i < d.vertexCount && !whole; ++i) {
    const Vector3& p = d.positions[i];
    const Vector4 q = c.modelViewProjection * Vector4(p.x, p.y, p.z, 1.0f);
    if (!(q.w > 1e-6f)) {
      whole = true;
      break;
    }
    const float x = (q.x / q.w * 0.5f + 0.5f) * float(width), y = (q.y / q.w * 0.5f + 0.5f) * float(height);
    if (!std::isfinite(x) || !std::isfinite(y)) {
      whole = true;
      break;
    }
    lo[0] = std::min(lo[0], x);
    lo[1] = std::min(lo[1], y);
    hi[0] = std::max(hi[0], x);
    hi[1] = std::max(hi[1], y);
  }
  if (!whole) {
    auto clampTo = [](float v, int limit) { return int(std::clamp(v, 0.0f, float(limit))); };
    r.x0 = clampTo(std::floor(lo[0]) - 1.0f, width);
    r.y0 = clampTo(std::floor(lo[1]) - 1.0f, height);
    r.x1 = clampTo(std::ceil(hi[0]) + 2.0f, width);
    r.y1 = clampTo(std::ceil(hi[1]) + 2.0f, height);
  }
  if (d.scissor) {
    r.x0 = std::max(r.x0, d.scissorX0);
    r.y0 = std::max(r.y0, d.scissorY0);
    r.x1 = std::min(r.x1, d.scissorX1);
    r.y1 = std::min(r.y1, d.scissorY1);
  }
  if (r.x1 < r.x0) r.x1 = r.x0;
  if (r.y1 < r.y0) r.y1 = r.y0;
  return r;
}

bool OverlayCache::Prepare(const DrawList& list, int width, int height, bool baseUnchanged, RasterTarget& target) {
  current_.clear();
  for (const DrawRequest& r : list.requests) current_.push_back(Describe(r.item, width, height));
  const bool whole = !valid_ || !baseUnchanged || width != width_ || height != height_;
  int x0 = width, y0 = height, x1 = 0, y1 = 0;
  auto grow = [&](const Record& r) {
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
    x0 = std::min(x0, r.x0);
    y0 = std::min(y0, r.y0);
    x1 = std::max(x1, r.x1);
    y1 = std::max(y1, r.y1);
  };
  if (!whole) {
    const size_t common = std::min(previous_.size(), current_.size());
    for (size_t i = 0; i < common; ++i) {
      const Record& a = previous_[i];
      const Record& b = current_[i];
      if (a.comparable && b.comparable && a.signature == b.signature) continue;
      grow(a);
      grow(b);
    }
    for (size_t i = common; i < previous_.size(); ++i) grow(previous_[i]);
    for (size_t i = common; i < current_.size(); ++i) grow(current_[i]);
  }
  std::swap(previous_, current_);
  valid_ = true;
  width_ = width;
  height_ = height;
  if (whole) {
    target.scissor = false;
    lastDrawnArea_ = int64_t(width) * int64_t(height);
    return true;
  }
  if (x1 <= x0 || y1 <= y0) {
    lastDrawnArea_ = 0;
    return false;
  }
  target.scissor = true;
  target.scissorX0 = x0;
  target.scissorY0 = y0;
  target.scissorX1 = x1;
  target.scissorY1 = y1;
  lastDrawnArea_ = int64_t(x1 - x0) * int64_t(y1 - y0);
  return true;
}

}  // namespace eng
