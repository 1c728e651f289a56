#pragma once
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/PixelBuffer.h"

namespace eng {

class Texture;

// A texture made ready for many samples in one draw: the pixels, wrap and filter modes and
// the material's scale and offset. 8-bit RGBA images take a fast integer path.
struct TextureSampler {
  const Texture* texture = nullptr;  // what the pixels belong to, when made by For
  const PixelBuffer* pixels = nullptr;
  const uint32_t* rgba8 = nullptr;  // set when the pixels are 8-bit RGBA
  int width = 0;
  int height = 0;
  FilterMode filter = FilterMode::Bilinear;
  TextureWrapMode wrapU = TextureWrapMode::Repeat;
  TextureWrapMode wrapV = TextureWrapMode::Repeat;
  Vector4 scaleOffset{1, 1, 0, 0};  // uv * (x, y) + (z, w)

  // An unset sampler answers white.
  static TextureSampler For(const Texture* texture, const Vector4& scaleOffset = Vector4(1, 1, 0, 0));
  bool valid() const { return pixels != nullptr && width > 0 && height > 0; }

  // Samples at uv (scale and offset not applied); writes r, g, b, a in [0, 1].
  void SampleRaw(float u, float v, float out[4]) const {
    if (rgba8) {
      const uint32_t p = filter == FilterMode::Point ? FetchPoint(u, v) : FetchBilinear(u, v);
      constexpr float k = 1.0f / 255.0f;
      out[0] = float(p & 0xFF) * k;
      out[1] = float((p >> 8) & 0xFF) * k;
      out[2] = float((p >> 16) & 0xFF) * k;
      out[3] = float(p >> 24) * k;
      return;
    }
    if (!pixels) {
      out[0] = out[1] = out[2] = out[3] = 1.0f;
      return;
    }
    const Color c = pixels->Sample(u, v, filter, wrapU, wrapV);
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
  }
  // Applies the scale and offset first.
  void Sample(float u, float v, float out[4]) const {
    SampleRaw(u * scaleOffset.x + scaleOffset.z, v * scaleOffset.y + scaleOffset.w, out);
  }
  // Samples n points (scale and offset applied) into separate channel arrays; the mode
  // checks happen once per call, not per pixel.
  void SampleSpan(const float* u, const float* v, int n, float* r, float* g, float* b, float* a) const;

  Color Sample(float u, float v) const {
    float c[4];
    Sample(u, v, c);
    return {c[0], c[1], c[2], c[3]};
  }

  uint32_t FetchPoint(float u, float v) const {
    const int x = Wrap(FloorToInt(u * float(width)), width, wrapU);
    const int y = Wrap(FloorToInt(v * float(height)), height, wrapV);
    return rgba8[size_t(y) * size_t(width) + size_t(x)];
  }

  uint32_t FetchBilinear(float u, float v) const {
    // 8 fractional bits of texel position.
    const float fx = u * float(width) * 256.0f - 128.0f;
    const float fy = v * float(height) * 256.0f - 128.0f;
    const int ix = FloorToInt(fx), iy = FloorToInt(fy);
    const uint32_t tx = uint32_t(ix & 0xFF), ty = uint32_t(iy & 0xFF);
    const int x0 = Wrap(ix >> 8, width, wrapU), x1 = Wrap((ix >> 8) + 1, width, wrapU);
    const int y0 = Wrap(iy >> 8, height, wrapV), y1 = Wrap((iy >> 8) + 1, height, wrapV);
    const uint32_t* r0 = rgba8 + size_t(y0) * size_t(width);
    const uint32_t* r1 = rgba8 + size_t(y1) * size_t(width);
    return Lerp8(Lerp8(r0[x0], r0[x1], tx), Lerp8(r1[x0], r1[x1], tx), ty);
  }

  static uint32_t Lerp8(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    return rb | (ag << 8);
  }

  static int FloorToInt(float f) {
    if (!(f > -2.0e9f && f < 2.0e9f)) return 0;  // NaN and huge values land on texel 0
    const int i = int(f);
    return i - (float(i) > f);
  }

  static int Wrap(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
      if ((size & (size - 1)) == 0) return i & (size - 1);
      const int r = i % size;
      return r < 0 ? r + size : r;
    }
    if (mode == TextureWrapMode::Clamp) return i < 0 ? 0 : i >= size ? size - 1 : i;
    return PixelBuffer::WrapCoord(i, size, mode);
  }
};

}  // namespace eng
