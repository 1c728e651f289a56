#pragma once
#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "pkg/texpaint/Brush.h"

namespace pkg::texpaint {

// The blend of one brush as a function object per mode, so the kernels pick the mode once
// per dab rather than once per texel. Each takes a texel (packed RGBA bytes) and the
// brush's weight there (its falloff, 0..1) and answers the new texel. Pure, so the
// kernels may call them from any thread.
namespace blend {

// Four channels 0..1 in one register where the processor has one.
struct V4 {
#if defined(__SSE2__)
  __m128 m;
  static V4 Splat(float f) { return {_mm_set1_ps(f)}; }
  static V4 Of(float r, float g, float b, float a) { return {_mm_setr_ps(r, g, b, a)}; }
  static V4 Unpack(uint32_t t) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i v = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(t)), zero), zero);
    return {_mm_mul_ps(_mm_cvtepi32_ps(v), _mm_set1_ps(1.0f / 255.0f))};
  }
  uint32_t Pack() const {
    const __m128 c = _mm_min_ps(_mm_max_ps(m, _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
    const __m128i w = _mm_packs_epi32(v, v);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(w, w)));
  }
  float a() const { return _mm_cvtss_f32(_mm_shuffle_ps(m, m, _MM_SHUFFLE(3, 3, 3, 3))); }
  // These channels with alpha replaced.
  V4 WithA(float alpha) const {
    const __m128 high = _mm_shuffle_ps(m, _mm_set1_ps(alpha), _MM_SHUFFLE(0, 0, 2, 2));  // b, b, A, A
    return {_mm_shuffle_ps(m, high, _MM_SHUFFLE(2, 0, 1, 0))};                         // r, g, b, A
  }
  friend V4 operator+(V4 x, V4 y) { return {_mm_add_ps(x.m, y.m)}; }
  friend V4 operator-(V4 x, V4 y) { return {_mm_sub_ps(x.m, y.m)}; }
  friend V4 operator*(V4 x, V4 y) { return {_mm_mul_ps(x.m, y.m)}; }
#else
  float v[4];
  static V4 Splat(float f) { return {{f, f, f, f}}; }
  static V4 Of(float r, float g, float b, float a) { return {{r, g, b, a}}; }
  static V4 Unpack(uint32_t t) {
    constexpr float k = 1.0f / 255.0f;
    return {{float(t & 0xFF) * k, float((t >> 8) & 0xFF) * k, float((t >> 16) & 0xFF) * k, float(t >> 24) * k}};
  }
  static uint32_t Byte(float f) { return uint32_t(std::min(std::max(f, 0.0f), 1.0f) * 255.0f + 0.5f); }
  uint32_t Pack() const { return Byte(v[0]) | (Byte(v[1]) << 8) | (Byte(v[2]) << 16) | (Byte(v[3]) << 24); }
  float a() const { return v[3]; }
  V4 WithA(float alpha) const { return {{v[0], v[1], v[2], alpha}}; }
  friend V4 operator+(V4 x, V4 y) { return {{x.v[0] + y.v[0], x.v[1] + y.v[1], x.v[2] + y.v[2], x.v[3] + y.v[3]}}; }
  friend V4 operator-(V4 x, V4 y) { return {{x.v[0] - y.v[0], x.v[1] - y.v[1], x.v[2] - y.v[2], x.v[3] - y.v[3]}}; }
  friend V4 operator*(V4 x, V4 y) { return {{x.v[0] * y.v[0], x.v[1] * y.v[1], x.v[2] * y.v[2], x.v[3] * y.v[3]}}; }
#endif
};

inline float Clamp01(float f) { return std::min(std::max(f, 0.0f), 1.0f); }

struct Base {
  explicit Base(const Brush& b)
      : color(V4::Of(b.color.r, b.color.g, b.color.b, b.color.a)), alpha(b.color.a), strength(b.strength) {}
  V4 color;
  float alpha;
  float strength;
};

// Laid over what is there.
struct Over : Base {
  explicit Over(const Brush& b) : Base(b), solid(color.WithA(1.0f).Pack()) {}
  uint32_t operator()(uint32_t texel, float weight) const {
    const float a = Clamp01(alpha * strength * weight);
    if (a >= 1.0f) return solid;
    const V4 d = V4::Unpack(texel);
    const float keep = d.a() * (1.0f - a);
    const float out = a + keep;
    if (!(out > 0.0f)) return texel;
    return ((color * V4::Splat(a) + d * V4::Splat(keep)) * V4::Splat(1.0f / out)).WithA(out).Pack();
  }
  uint32_t solid;
};

// Every channel, alpha too, moved toward the colour.
struct Replace : Base {
  using Base::Base;
  uint32_t operator()(uint32_t texel, float weight) const {
    const V4 d = V4::Unpack(texel);
    return (d + (color - d) * V4::Splat(Clamp01(strength * weight))).Pack();
  }
};

struct Add : Base {
  using Base::Base;
  uint32_t operator()(uint32_t texel, float weight) const {
    return (V4::Unpack(texel) + color * V4::Splat(strength * weight)).Pack();
  }
};

struct Subtract : Base {
  using Base::Base;
  uint32_t operator()(uint32_t texel, float weight) const {
    return (V4::Unpack(texel) - color * V4::Splat(strength * weight)).Pack();
  }
};

struct Multiply : Base {
  using Base::Base;
  uint32_t operator()(uint32_t texel, float weight) const {
    const V4 one = V4::Splat(1.0f);
    return (V4::Unpack(texel) * (one + (color - one) * V4::Splat(Clamp01(strength * weight)))).Pack();
  }
};

// Calls fn with the brush's blend function object.
template <class Fn>
void WithBlend(const Brush& brush, Fn&& fn) {
  switch (brush.blend) {
    case BlendMode::AlphaBlend: fn(Over(brush)); return;
    case BlendMode::Replace: fn(Replace(brush)); return;
    case BlendMode::Additive: fn(Add(brush)); return;
    case BlendMode::Subtractive: fn(Subtract(brush)); return;
    case BlendMode::Multiply: fn(Multiply(brush)); return;
  }
}

}  // namespace blend

// One texel after the brush met it with that weight.
inline uint32_t BlendTexel(uint32_t texel, const Brush& brush, float weight) {
  uint32_t out = texel;
  blend::WithBlend(brush, [&](const auto& fn) { out = fn(texel, weight); });
  return out;
}

}  // namespace pkg::texpaint
