#include "engine/render/TextureSampler.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Texture.h"

namespace eng {

TextureSampler TextureSampler::For(const Texture* texture, const Vector4& scaleOffset) {
  TextureSampler s;
  s.scaleOffset = scaleOffset;
  if (!texture || !texture->alive()) return s;
  const PixelBuffer& p = texture->pixels();
  if (p.empty()) return s;
  s.pixels = &p;
  s.width = p.width();
  s.height = p.height();
  s.rgba8 = p.isRGBA8() ? p.rgba8() : nullptr;
  s.filter = texture->filterMode();
  s.wrapU = texture->wrapModeU();
  s.wrapV = texture->wrapModeV();
  return s;
}

namespace {

template <bool kPow2Repeat>
void BilinearSpan(const TextureSampler& t, const float* u, const float* v, int n, float* r, float* g, float* b,
                  float* a) {
  const float sx = t.scaleOffset.x * float(t.width) * 256.0f, ox = t.scaleOffset.z * float(t.width) * 256.0f - 128.0f;
  const float sy = t.scaleOffset.y * float(t.height) * 256.0f, oy = t.scaleOffset.w * float(t.height) * 256.0f - 128.0f;
  const int wm = t.width - 1, hm = t.height - 1;
  const uint32_t* px = t.rgba8;
  constexpr float k = 1.0f / 255.0f;
  for (int i = 0; i < n; ++i) {
    const int ix = TextureSampler::FloorToInt(u[i] * sx + ox), iy = TextureSampler::FloorToInt(v[i] * sy + oy);
    const uint32_t tx = uint32_t(ix & 0xFF), ty = uint32_t(iy & 0xFF);
    int x0, x1, y0, y1;
    if constexpr (kPow2Repeat) {
      x0 = (ix >> 8) & wm;
      x1 = ((ix >> 8) + 1) & wm;
      y0 = (iy >> 8) & hm;
      y1 = ((iy >> 8) + 1) & hm;
    } else {
      x0 = TextureSampler::Wrap(ix >> 8, t.width, t.wrapU);
      x1 = TextureSampler::Wrap((ix >> 8) + 1, t.width, t.wrapU);
      y0 = TextureSampler::Wrap(iy >> 8, t.height, t.wrapV);
      y1 = TextureSampler::Wrap((iy >> 8) + 1, t.height, t.wrapV);
    }
    const uint32_t* r0 = px + size_t(y0) * size_t(t.width);
    const uint32_t* r1 = px + size_t(y1) * size_t(t.width);
    const uint32_t p = TextureSampler::Lerp8(TextureSampler::Lerp8(r0[x0], r0[x1], tx),
                                             TextureSampler::Lerp8(r1[x0], r1[x1], tx), ty);
    r[i] = float(p & 0xFF) * k;
    g[i] = float((p >> 8) & 0xFF) * k;
    b[i] = float((p >> 16) & 0xFF) * k;
    a[i] = float(p >> 24) * k;
  }
}

bool IsPow2(int v) { return v > 0 && (v & (v - 1)) == 0; }

#if defined(__SSE2__)
inline __m128i FloorToInt4(__m128 f) {
  __m128i i = _mm_cvttps_epi32(f);
  // Truncation rounds negatives up; step those back by one.
  return _mm_add_epi32(i, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(i), f)));
}

// Four texels' channels as floats (0..255), one register per channel.
inline void Channels(__m128i p, __m128& r, __m128& g, __m128& b, __m128& a) {
  const __m128i m = _mm_set1_epi32(0xFF);
  r = _mm_cvtepi32_ps(_mm_and_si128(p, m));
  g = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, 8), m));
  b = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(p, 16), m));
  a = _mm_cvtepi32_ps(_mm_srli_epi32(p, 24));
}

inline __m128 Lerp4(__m128 x, __m128 y, __m128 t) { return _mm_add_ps(x, _mm_mul_ps(_mm_sub_ps(y, x), t)); }

// Four pixels at a time: repeat on power-of-two sizes, or clamp on any size. Returns how
// many pixels it did.
template <bool kRepeat>
int BilinearSse(const TextureSampler& t, const float* u, const float* v, int n, float* r, float* g, float* b,
                float* a) {
  const float w = float(t.width), h = float(t.height);
  const __m128 sx = _mm_set1_ps(t.scaleOffset.x * w), ox = _mm_set1_ps(t.scaleOffset.z * w - 0.5f);
  const __m128 sy = _mm_set1_ps(t.scaleOffset.y * h), oy = _mm_set1_ps(t.scaleOffset.w * h - 0.5f);
  const __m128i wm = _mm_set1_epi32(t.width - 1), hm = _mm_set1_epi32(t.height - 1);
  const __m128i one = _mm_set1_epi32(1);
  const __m128 onef = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
  const __m128 maxX = _mm_set1_ps(w - 1.0f), maxY = _mm_set1_ps(h - 1.0f), width = _mm_set1_ps(w);
  const __m128 k = _mm_set1_ps(1.0f / 255.0f);
  const __m128 limit = _mm_set1_ps(1.0e9f);
  int shift = 0;
  while ((1 << shift) < t.width) ++shift;
  const uint32_t* px = t.rgba8;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128 fx = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(u + i), sx), ox);
    __m128 fy = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(v + i), sy), oy);
    // NaN and huge coordinates read texel 0 rather than garbage.
    fx = _mm_and_ps(fx, _mm_cmplt_ps(_mm_max_ps(fx, _mm_sub_ps(zero, fx)), limit));
    fy = _mm_and_ps(fy, _mm_cmplt_ps(_mm_max_ps(fy, _mm_sub_ps(zero, fy)), limit));
    const __m128i ix = FloorToInt4(fx), iy = FloorToInt4(fy);
    const __m128 flx = _mm_cvtepi32_ps(ix), fly = _mm_cvtepi32_ps(iy);
    const __m128 tx = _mm_sub_ps(fx, flx), ty = _mm_sub_ps(fy, fly);
    __m128i i00, i10, i01, i11;
    if constexpr (kRepeat) {
      const __m128i x0 = _mm_and_si128(ix, wm), x1 = _mm_and_si128(_mm_add_epi32(ix, one), wm);
      const __m128i y0 = _mm_slli_epi32(_mm_and_si128(iy, hm), shift);
      const __m128i y1 = _mm_slli_epi32(_mm_and_si128(_mm_add_epi32(iy, one), hm), shift);
      i00 = _mm_add_epi32(y0, x0);
      i10 = _mm_add_epi32(y0, x1);
      i01 = _mm_add_epi32(y1, x0);
      i11 = _mm_add_epi32(y1, x1);
    } else {
      // Clamp in floats (exact for any image under 16M pixels), then index.
      const __m128 x0 = _mm_min_ps(_mm_max_ps(flx, zero), maxX);
      const __m128 x1 = _mm_min_ps(_mm_max_ps(_mm_add_ps(flx, onef), zero), maxX);
      const __m128 y0 = _mm_mul_ps(_mm_min_ps(_mm_max_ps(fly, zero), maxY), width);
      const __m128 y1 = _mm_mul_ps(_mm_min_ps(_mm_max_ps(_mm_add_ps(fly, onef), zero), maxY), width);
      i00 = _mm_cvttps_epi32(_mm_add_ps(y0, x0));
      i10 = _mm_cvttps_epi32(_mm_add_ps(y0, x1));
      i01 = _mm_cvttps_epi32(_mm_add_ps(y1, x0));
      i11 = _mm_cvttps_epi32(_mm_add_ps(y1, x1));
    }
    alignas(16) int j00[4], j10[4], j01[4], j11[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(j00), i00);
    _mm_store_si128(reinterpret_cast<__m128i*>(j10), i10);
    _mm_store_si128(reinterpret_cast<__m128i*>(j01), i01);
    _mm_store_si128(reinterpret_cast<__m128i*>(j11), i11);
    const __m128i p00 = _mm_set_epi32(int(px[j00[3]]), int(px[j00[2]]), int(px[j00[1]]), int(px[j00[0]]));
    const __m128i p10 = _mm_set_epi32(int(px[j10[3]]), int(px[j10[2]]), int(px[j10[1]]), int(px[j10[0]]));
    const __m128i p01 = _mm_set_epi32(int(px[j01[3]]), int(px[j01[2]]), int(px[j01[1]]), int(px[j01[0]]));
    const __m128i p11 = _mm_set_epi32(int(px[j11[3]]), int(px[j11[2]]), int(px[j11[1]]), int(px[j11[0]]));
    __m128 r00, g00, b00, a00, r10, g10, b10, a10, r01, g01, b01, a01, r11, g11, b11, a11;
    Channels(p00, r00, g00, b00, a00);
    Channels(p10, r10, g10, b10, a10);
    Channels(p01, r01, g01, b01, a01);
    Channels(p11, r11, g11, b11, a11);
    _mm_storeu_ps(r + i, _mm_mul_ps(Lerp4(Lerp4(r00, r10, tx), Lerp4(r01, r11, tx), ty), k));
    _mm_storeu_ps(g + i, _mm_mul_ps(Lerp4(Lerp4(g00, g10, tx), Lerp4(g01, g11, tx), ty), k));
    _mm_storeu_ps(b + i, _mm_mul_ps(Lerp4(Lerp4(b00, b10, tx), Lerp4(b01, b11, tx), ty), k));
    _mm_storeu_ps(a + i, _mm_mul_ps(Lerp4(Lerp4(a00, a10, tx), Lerp4(a01, a11, tx), ty), k));
  }
  return i;
}
#endif

}  // namespace

void TextureSampler::SampleSpan(const float* u, const float* v, int n, float* r, float* g, float* b, float* a) const {
  if (rgba8 && filter != FilterMode::Point) {
    const bool repeat = wrapU == TextureWrapMode::Repeat && wrapV == TextureWrapMode::Repeat;
    const bool clamp = wrapU == TextureWrapMode::Clamp && wrapV == TextureWrapMode::Clamp;
    const bool pow2 = IsPow2(width) && IsPow2(height);
    int done = 0;
#if defined(__SSE2__)
    if (repeat && pow2) done = BilinearSse<true>(*this, u, v, n, r, g, b, a);
    else if (clamp && size_t(width) * size_t(height) < (size_t(1) << 24)) done = BilinearSse<false>(*this, u, v, n, r, g, b, a);
#endif
    if (repeat && pow2) BilinearSpan<true>(*this, u + done, v + done, n - done, r + done, g + done, b + done, a + done);
    else BilinearSpan<false>(*this, u + done, v + done, n - done, r + done, g + done, b + done, a + done);
    return;
  }
  for (int i = 0; i < n; ++i) {
    float c[4];
    Sample(u[i], v[i], c);
    r[i] = c[0];
    g[i] = c[1];
    b[i] = c[2];
    a[i] = c[3];
  }
}

}  // namespace eng
