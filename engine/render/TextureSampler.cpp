// Every vector path must round as the others do: GCC would otherwise fuse a multiply and
// an add where the target has fused instructions (the AVX-512 one), and a sample would
// depend on which path drew it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("fp-contract=off")
#endif
#include "engine/render/TextureSampler.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/render/Texture.h"

namespace eng {

// Fills a sampler with the raw pointers and sizes the sampling loops need, so they avoid going
// through the texture for each pixel. Nothing is owned: the texture and its pixel buffer must
// outlive the sampler, and the buffer must not be reallocated meanwhile. A null, empty or no
// longer alive texture leaves the defaults in place with only scaleOffset set.
TextureSampler TextureSampler::For(const Texture* texture, const Vector4& scaleOffset) {
  TextureSampler s;
  s.scaleOffset = scaleOffset;
  if (!texture || !texture->alive()) return s;
  const PixelBuffer& p = texture->pixels();
  if (p.empty()) return s;
  s.texture = texture;
  s.pixels = &p;
  // Sizes come from the buffer, not from the texture's virtual width and height, so they match the
  // memory being indexed.
  s.width = p.width();
  s.height = p.height();
  // Null for other formats, which makes SampleSpan take its per-pixel path.
  s.rgba8 = p.isRGBA8() ? p.rgba8() : nullptr;
  s.filter = texture->filterMode();
  s.wrapU = texture->wrapModeU();
  s.wrapV = texture->wrapModeV();
  return s;
}

namespace {

// Scalar bilinear sampling in fixed point: coordinates are in 1/256 of a texel, the high bits
// naming the texel and the low 8 bits the blend weight. Texel centres lie at half positions, hence
// the 128 subtracted. With width 4, scale 1 and offset 0, u = 0.5 gives 512 - 128 = 384: texel 1
// with weight 128, an even mix of texels 1 and 2. kPow2Repeat replaces Wrap by a mask and is valid
// only for repeat on power-of-two sizes.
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
      // The shift rounds down for negatives and the mask wraps them: at u = 0 with no offset, ix
      // is -128, which gives texel -1, masked to 3 for width 4, and its neighbour 0.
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
    // Blends along x in both rows, then along y, on whole packed texels, so the result has 8 bits
    // per channel before it becomes a float.
    const uint32_t p = TextureSampler::Lerp8(TextureSampler::Lerp8(r0[x0], r0[x1], tx),
                                             TextureSampler::Lerp8(r1[x0], r1[x1], tx), ty);
    r[i] = float(p & 0xFF) * k;
    g[i] = float((p >> 8) & 0xFF) * k;
    b[i] = float((p >> 16) & 0xFF) * k;
    a[i] = float(p >> 24) * k;
  }
}

// A power of two shares no bit with the number below it: 8 & 7 is 0, 6 & 5 is 4. Zero would pass
// that test, so it is excluded first.
bool IsPow2(int v) { return v > 0 && (v & (v - 1)) == 0; }

#if defined(__SSE2__)
inline __m128i FloorToInt4(__m128 f) {
  // For -1.25 truncation gives -1; the comparison -1 > -1.25 yields all ones, which is -1 as an
  // integer, and the sum is -2.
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

// Kept as a separate subtract, multiply and add, in the same order as the 8- and 16-lane versions;
// another order or a fused step would round differently.
inline __m128 Lerp4(__m128 x, __m128 y, __m128 t) { return _mm_add_ps(x, _mm_mul_ps(_mm_sub_ps(y, x), t)); }

// Gives the shift that turns a row number into its first texel's index, 8 for width 256. It equals
// multiplication by the width only for powers of two, so just the repeat branches use it.
int WidthShift(int width) {
  int shift = 0;
  while ((1 << shift) < width) ++shift;
  return shift;
}

// Four pixels at a time: repeat on power-of-two sizes, or clamp on any size. Returns how
// many pixels it did (n rounded down to four).
template <bool kRepeat>
int BilinearSse(const TextureSampler& t, const float* u, const float* v, int n, float* r, float* g, float* b,
                float* a) {
  // Coordinates are floats in texels with the half-texel centre offset taken off: width 4, scale
  // 1, offset 0 and u = 0.5 give 1.5, so texels 1 and 2 with weight 0.5. Unlike in BilinearSpan,
  // the weights are not cut to 1/256 steps.
  const float w = float(t.width), h = float(t.height);
  const __m128 sx = _mm_set1_ps(t.scaleOffset.x * w), ox = _mm_set1_ps(t.scaleOffset.z * w - 0.5f);
  const __m128 sy = _mm_set1_ps(t.scaleOffset.y * h), oy = _mm_set1_ps(t.scaleOffset.w * h - 0.5f);
  const __m128i wm = _mm_set1_epi32(t.width - 1), hm = _mm_set1_epi32(t.height - 1);
  const __m128i one = _mm_set1_epi32(1);
  const __m128 onef = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
  const __m128 maxX = _mm_set1_ps(w - 1.0f), maxY = _mm_set1_ps(h - 1.0f), width = _mm_set1_ps(w);
  const __m128 k = _mm_set1_ps(1.0f / 255.0f);
  // Keeps the later conversion to int in range: magnitudes stay below 1e9, well under the int
  // limit of about 2.147e9.
  const __m128 limit = _mm_set1_ps(1.0e9f);
  const int shift = WidthShift(t.width);
  const uint32_t* px = t.rgba8;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128 fx = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(u + i), sx), ox);
    __m128 fy = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(v + i), sy), oy);
    // NaN and huge coordinates read texel 0 rather than garbage.
    fx = _mm_and_ps(fx, _mm_cmplt_ps(_mm_max_ps(fx, _mm_sub_ps(zero, fx)), limit));
    // The larger of a value and its negation is its magnitude. The comparison is false for NaN, so
    // the mask turns that lane into 0.
    fy = _mm_and_ps(fy, _mm_cmplt_ps(_mm_max_ps(fy, _mm_sub_ps(zero, fy)), limit));
    const __m128i ix = FloorToInt4(fx), iy = FloorToInt4(fy);
    const __m128 flx = _mm_cvtepi32_ps(ix), fly = _mm_cvtepi32_ps(iy);
    // The weights are what the floor left over, so they are not negative even for negative
    // coordinates: -0.25 gives texel -1 and weight 0.75.
    const __m128 tx = _mm_sub_ps(fx, flx), ty = _mm_sub_ps(fy, fly);
    __m128i i00, i10, i01, i11;
    if constexpr (kRepeat) {
      // Two's complement makes the mask wrap negatives: -1 & 3 is 3. The shift below turns rows
      // into start indices, so adding a column gives a texel index.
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
      // Each neighbour is clamped on its own, so at the edge both name the same texel: width 4 and
      // floor 3 give 3 and min(4, 3) = 3.
      const __m128 x1 = _mm_min_ps(_mm_max_ps(_mm_add_ps(flx, onef), zero), maxX);
      const __m128 y0 = _mm_mul_ps(_mm_min_ps(_mm_max_ps(fly, zero), maxY), width);
      const __m128 y1 = _mm_mul_ps(_mm_min_ps(_mm_max_ps(_mm_add_ps(fly, onef), zero), maxY), width);
      i00 = _mm_cvttps_epi32(_mm_add_ps(y0, x0));
      i10 = _mm_cvttps_epi32(_mm_add_ps(y0, x1));
      i01 = _mm_cvttps_epi32(_mm_add_ps(y1, x0));
      i11 = _mm_cvttps_epi32(_mm_add_ps(y1, x1));
    }
    // SSE2 has no gather instruction, so the indices go to memory and the texels are loaded one by
    // one.
    alignas(16) int j00[4], j10[4], j01[4], j11[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(j00), i00);
    _mm_store_si128(reinterpret_cast<__m128i*>(j10), i10);
    _mm_store_si128(reinterpret_cast<__m128i*>(j01), i01);
    _mm_store_si128(reinterpret_cast<__m128i*>(j11), i11);
    // _mm_set_epi32 takes the highest lane first, so index 3 leads and pixel i ends up in lane 0.
    const __m128i p00 = _mm_set_epi32(int(px[j00[3]]), int(px[j00[2]]), int(px[j00[1]]), int(px[j00[0]]));
    const __m128i p10 = _mm_set_epi32(int(px[j10[3]]), int(px[j10[2]]), int(px[j10[1]]), int(px[j10[0]]));
    const __m128i p01 = _mm_set_epi32(int(px[j01[3]]), int(px[j01[2]]), int(px[j01[1]]), int(px[j01[0]]));
    const __m128i p11 = _mm_set_epi32(int(px[j11[3]]), int(px[j11[2]]), int(px[j11[1]]), int(px[j11[0]]));
    __m128 r00, g00, b00, a00, r10, g10, b10, a10, r01, g01, b01, a01, r11, g11, b11, a11;
    Channels(p00, r00, g00, b00, a00);
    Channels(p10, r10, g10, b10, a10);
    Channels(p01, r01, g01, b01, a01);
    Channels(p11, r11, g11, b11, a11);
    // Channels stay in 0..255 through the lerps and are scaled to 0..1 once at the end; the wider
    // paths scale at the same point, which equal rounding needs.
    _mm_storeu_ps(r + i, _mm_mul_ps(Lerp4(Lerp4(r00, r10, tx), Lerp4(r01, r11, tx), ty), k));
    _mm_storeu_ps(g + i, _mm_mul_ps(Lerp4(Lerp4(g00, g10, tx), Lerp4(g01, g11, tx), ty), k));
    _mm_storeu_ps(b + i, _mm_mul_ps(Lerp4(Lerp4(b00, b10, tx), Lerp4(b01, b11, tx), ty), k));
    _mm_storeu_ps(a + i, _mm_mul_ps(Lerp4(Lerp4(a00, a10, tx), Lerp4(a01, a11, tx), ty), k));
  }
  return i;
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOYS_HAVE_AVX2_PATH 1
// Lets the marked functions use AVX2 without a higher base target for the whole file.
// BilinearVector must ask the processor before it calls one.
#define TOYS_AVX2 __attribute__((target("avx2")))



TOYS_AVX2 inline __m256 Lerp8(__m256 x, __m256 y, __m256 t) {
  return _mm256_add_ps(x, _mm256_mul_ps(_mm256_sub_ps(y, x), t));
}

// Channel kShift / 8 of eight texels, as floats (0..255).
template <int kShift>
TOYS_AVX2 inline __m256 Byte8(__m256i p) {
  // A logical shift by 24 leaves only the top byte, so this channel needs no mask.
  if constexpr (kShift == 24) return _mm256_cvtepi32_ps(_mm256_srli_epi32(p, 24));
  return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(p, kShift), _mm256_set1_epi32(0xFF)));
}

// One channel of eight bilinear samples, times k. Where the channel is the same in all four
// texels of every sample (flat parts of an image, alpha of an opaque one) the lerps give
// that value back exactly (x + (x - x)·t = x for the finite t here): it is taken as it is.
// `differ` has the bits in which the four texels differ.
template <int kShift>
TOYS_AVX2 inline __m256 Filter8(__m256i p00, __m256i p10, __m256i p01, __m256i p11, __m256i differ, __m256 tx,
                                __m256 ty, __m256 k) {
  // testz is true when no lane has a differing bit in this channel's byte (0xFF00 for shift 8), so
  // one differing texel among the eight samples sends the whole group to the lerps.
  if (_mm256_testz_si256(differ, _mm256_set1_epi32(int(0xFFu << kShift)))) return _mm256_mul_ps(Byte8<kShift>(p00), k);
  return _mm256_mul_ps(Lerp8(Lerp8(Byte8<kShift>(p00), Byte8<kShift>(p10), tx), Lerp8(Byte8<kShift>(p01), Byte8<kShift>(p11), tx), ty), k);
}

// Eight texels by index, with plain loads.
TOYS_AVX2 inline __m256i Fetch8(const uint32_t* base, __m256i index) {
  alignas(32) int32_t at[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
  return _mm256_setr_epi32(int(base[at[0]]), int(base[at[1]]), int(base[at[2]]), int(base[at[3]]), int(base[at[4]]),
                           int(base[at[5]]), int(base[at[6]]), int(base[at[7]]));
}

// Texels index and index + 1 for eight indices: left ones in `left`, right ones in `right`.
TOYS_AVX2 inline void PairGather(const uint32_t* base, __m256i index, __m256i& left, __m256i& right) {
  // Plain 64-bit loads: cheaper than gather instructions on the machines we measured.
  alignas(32) int32_t at[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
  auto pair = [base](int32_t i) {
    long long v;
    // Reads texels i and i + 1 in one go, so i + 1 must also lie inside the image; the caller
    // makes sure with its `apart` test. The left texel lands in the low half, as x86 is
    // little-endian, and memcpy allows an address that is only 4-byte aligned.
    std::memcpy(&v, base + i, sizeof(v));
    return v;
  };
  const __m256i lo = _mm256_set_epi64x(pair(at[3]), pair(at[2]), pair(at[1]), pair(at[0]));
  const __m256i hi = _mm256_set_epi64x(pair(at[7]), pair(at[6]), pair(at[5]), pair(at[4]));
  // lo = (l0 r0 l1 r1 | l2 r2 l3 r3), hi likewise for 4..7: even lanes are left texels.
  const __m256 l = _mm256_shuffle_ps(_mm256_castsi256_ps(lo), _mm256_castsi256_ps(hi), _MM_SHUFFLE(2, 0, 2, 0));
  const __m256 r = _mm256_shuffle_ps(_mm256_castsi256_ps(lo), _mm256_castsi256_ps(hi), _MM_SHUFFLE(3, 1, 3, 1));
  // (0 1 4 5 | 2 3 6 7) back to 0..7.
  left = _mm256_permute4x64_epi64(_mm256_castps_si256(l), _MM_SHUFFLE(3, 1, 2, 0));
  right = _mm256_permute4x64_epi64(_mm256_castps_si256(r), _MM_SHUFFLE(3, 1, 2, 0));
}

// The same arithmetic as BilinearSse, eight pixels at a time with gathered texels, so
// both give the same picture.
template <bool kRepeat>
TOYS_AVX2 int BilinearAvx2(const TextureSampler& t, const float* u, const float* v, int n, float* r, float* g,
                           float* b, float* a) {
  const float w = float(t.width), h = float(t.height);
  const __m256 sx = _mm256_set1_ps(t.scaleOffset.x * w), ox = _mm256_set1_ps(t.scaleOffset.z * w - 0.5f);
  const __m256 sy = _mm256_set1_ps(t.scaleOffset.y * h), oy = _mm256_set1_ps(t.scaleOffset.w * h - 0.5f);
  const __m256i wm = _mm256_set1_epi32(t.width - 1), hm = _mm256_set1_epi32(t.height - 1);
  const __m256i one = _mm256_set1_epi32(1);
  const __m256 onef = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
  const __m256 maxX = _mm256_set1_ps(w - 1.0f), maxY = _mm256_set1_ps(h - 1.0f), width = _mm256_set1_ps(w);
  const __m256 k = _mm256_set1_ps(1.0f / 255.0f);
  const __m256 limit = _mm256_set1_ps(1.0e9f);
  // All bits but the sign, so the `and` below takes the absolute value.
  const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
  const __m128i shift = _mm_cvtsi32_si128(WidthShift(t.width));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256 fx = _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(u + i), sx), ox);
    __m256 fy = _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(v + i), sy), oy);
    fx = _mm256_and_ps(fx, _mm256_cmp_ps(_mm256_and_ps(fx, magnitude), limit, _CMP_LT_OS));
    fy = _mm256_and_ps(fy, _mm256_cmp_ps(_mm256_and_ps(fy, magnitude), limit, _CMP_LT_OS));
    // Rounded down in floats, then converted: exact, and the same values as the SSE path's.
    const __m256 flx = _mm256_round_ps(fx, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m256 fly = _mm256_round_ps(fy, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m256i ix = _mm256_cvttps_epi32(flx), iy = _mm256_cvttps_epi32(fly);
    const __m256 tx = _mm256_sub_ps(fx, flx), ty = _mm256_sub_ps(fy, fly);
    __m256i i00, i10, i01, i11;
    if constexpr (kRepeat) {
      const __m256i x0 = _mm256_and_si256(ix, wm), x1 = _mm256_and_si256(_mm256_add_epi32(ix, one), wm);
      const __m256i y0 = _mm256_sll_epi32(_mm256_and_si256(iy, hm), shift);
      const __m256i y1 = _mm256_sll_epi32(_mm256_and_si256(_mm256_add_epi32(iy, one), hm), shift);
      i00 = _mm256_add_epi32(y0, x0);
      i10 = _mm256_add_epi32(y0, x1);
      i01 = _mm256_add_epi32(y1, x0);
      i11 = _mm256_add_epi32(y1, x1);
    } else {
      const __m256 x0 = _mm256_min_ps(_mm256_max_ps(flx, zero), maxX);
      const __m256 x1 = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(flx, onef), zero), maxX);
      const __m256 y0 = _mm256_mul_ps(_mm256_min_ps(_mm256_max_ps(fly, zero), maxY), width);
      const __m256 y1 = _mm256_mul_ps(_mm256_min_ps(_mm256_max_ps(_mm256_add_ps(fly, onef), zero), maxY), width);
      i00 = _mm256_cvttps_epi32(_mm256_add_ps(y0, x0));
      i10 = _mm256_cvttps_epi32(_mm256_add_ps(y0, x1));
      i01 = _mm256_cvttps_epi32(_mm256_add_ps(y1, x0));
      i11 = _mm256_cvttps_epi32(_mm256_add_ps(y1, x1));
    }
    __m256i p00, p10, p01, p11;
    // Left and right texels sit side by side except at the image's edge: then fetch each
    // on its own, else both at once with 64-bit gathers, half the elements to fetch.
    const __m256i apart = _mm256_cmpeq_epi32(_mm256_sub_epi32(i10, i00), one);
    // Each lane needs right minus left equal to 1 in both rows. At the edge, width 4 gives 0 - 3 =
    // -3 under repeat and 3 - 3 = 0 under clamp, so one such lane sends all eight to Fetch8. This
    // also keeps the 64-bit loads inside the buffer: with a difference of 1, the second texel read
    // is one that was asked for.
    if (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(apart, _mm256_cmpeq_epi32(_mm256_sub_epi32(i11, i01),
                                                                                            one)))) != 0xFF) {
      p00 = Fetch8(t.rgba8, i00);
      p10 = Fetch8(t.rgba8, i10);
      p01 = Fetch8(t.rgba8, i01);
      p11 = Fetch8(t.rgba8, i11);
    } else {
      PairGather(t.rgba8, i00, p00, p10);
      PairGather(t.rgba8, i01, p01, p11);
    }
    // Comparing three texels with p00 is enough: a bit is clear only where all four agree.
    const __m256i differ = _mm256_or_si256(_mm256_or_si256(_mm256_xor_si256(p00, p10), _mm256_xor_si256(p00, p01)),
                                           _mm256_xor_si256(p00, p11));
    _mm256_storeu_ps(r + i, Filter8<0>(p00, p10, p01, p11, differ, tx, ty, k));
    _mm256_storeu_ps(g + i, Filter8<8>(p00, p10, p01, p11, differ, tx, ty, k));
    _mm256_storeu_ps(b + i, Filter8<16>(p00, p10, p01, p11, differ, tx, ty, k));
    _mm256_storeu_ps(a + i, Filter8<24>(p00, p10, p01, p11, differ, tx, ty, k));
  }
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// The list matches the features HasAvx512 asks about, plus AVX2; a feature added here needs a test
// there.
#define TOYS_AVX512 __attribute__((target("avx512f,avx512bw,avx512dq,avx512vl,avx2")))
// GCC 12's AVX-512 headers start some results from an "undefined" value it then warns about.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif



TOYS_AVX512 inline __m512 Lerp16(__m512 x, __m512 y, __m512 t) {
  return _mm512_add_ps(x, _mm512_mul_ps(_mm512_sub_ps(y, x), t));
}

template <int kShift>
TOYS_AVX512 inline __m512 Byte16(__m512i p) {
  if constexpr (kShift == 24) return _mm512_cvtepi32_ps(_mm512_srli_epi32(p, 24));
  return _mm512_cvtepi32_ps(_mm512_and_si512(_mm512_srli_epi32(p, kShift), _mm512_set1_epi32(0xFF)));
}

// Filter8 sixteen at a time.
template <int kShift>
TOYS_AVX512 inline __m512 Filter16(__m512i p00, __m512i p10, __m512i p01, __m512i p11, __m512i differ, __m512 tx,
                                   __m512 ty, __m512 k) {
  // The mask has one bit for each lane that differs in this channel, so zero means the sixteen
  // samples are flat. testz in Filter8 reports the other way round, as true.
  if (_mm512_test_epi32_mask(differ, _mm512_set1_epi32(int(0xFFu << kShift))) == 0)
    return _mm512_mul_ps(Byte16<kShift>(p00), k);
  return _mm512_mul_ps(
      Lerp16(Lerp16(Byte16<kShift>(p00), Byte16<kShift>(p10), tx), Lerp16(Byte16<kShift>(p01), Byte16<kShift>(p11), tx), ty),
      k);
}

TOYS_AVX512 inline __m512i Fetch16(const uint32_t* base, __m512i index) {
  alignas(64) int32_t at[16];
  _mm512_store_si512(at, index);
  return _mm512_setr_epi32(int(base[at[0]]), int(base[at[1]]), int(base[at[2]]), int(base[at[3]]), int(base[at[4]]),
                           int(base[at[5]]), int(base[at[6]]), int(base[at[7]]), int(base[at[8]]), int(base[at[9]]),
                           int(base[at[10]]), int(base[at[11]]), int(base[at[12]]), int(base[at[13]]),
                           int(base[at[14]]), int(base[at[15]]));
}

// PairGather for sixteen indices, with the same precondition: index + 1 must be a texel of the
// image in every lane.
TOYS_AVX512 inline void PairGather16(const uint32_t* base, __m512i index, __m512i& left, __m512i& right) {
  alignas(64) int32_t at[16];
  _mm512_store_si512(at, index);
  auto pair = [base](int32_t i) {
    long long v;
    std::memcpy(&v, base + i, sizeof(v));
    return v;
  };
  const __m512i lo = _mm512_set_epi64(pair(at[7]), pair(at[6]), pair(at[5]), pair(at[4]), pair(at[3]), pair(at[2]),
                                      pair(at[1]), pair(at[0]));
  const __m512i hi = _mm512_set_epi64(pair(at[15]), pair(at[14]), pair(at[13]), pair(at[12]), pair(at[11]),
                                      pair(at[10]), pair(at[9]), pair(at[8]));
  // Even 32-bit elements of (lo, hi) are the left texels, odd ones the right.
  const __m512i even = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  // Selector values 0 to 15 pick from lo and 16 to 31 from hi: 16 is the first texel of hi, the
  // left one of pixel 8. This crosses 128-bit lanes, so no reordering follows.
  left = _mm512_permutex2var_epi32(lo, even, hi);
  right = _mm512_permutex2var_epi32(lo, _mm512_add_epi32(even, _mm512_set1_epi32(1)), hi);
}

// BilinearAvx2's arithmetic sixteen pixels at a time, for the same picture. Returns how
// many pixels it did (n rounded down to sixteen).
template <bool kRepeat>
TOYS_AVX512 int BilinearAvx512(const TextureSampler& t, const float* u, const float* v, int n, float* r, float* g,
                               float* b, float* a) {
  const float w = float(t.width), h = float(t.height);
  const __m512 sx = _mm512_set1_ps(t.scaleOffset.x * w), ox = _mm512_set1_ps(t.scaleOffset.z * w - 0.5f);
  const __m512 sy = _mm512_set1_ps(t.scaleOffset.y * h), oy = _mm512_set1_ps(t.scaleOffset.w * h - 0.5f);
  const __m512i wm = _mm512_set1_epi32(t.width - 1), hm = _mm512_set1_epi32(t.height - 1);
  const __m512i one = _mm512_set1_epi32(1);
  const __m512 onef = _mm512_set1_ps(1.0f), zero = _mm512_setzero_ps();
  const __m512 maxX = _mm512_set1_ps(w - 1.0f), maxY = _mm512_set1_ps(h - 1.0f), width = _mm512_set1_ps(w);
  const __m512 k = _mm512_set1_ps(1.0f / 255.0f);
  const __m512 limit = _mm512_set1_ps(1.0e9f);
  const __m128i shift = _mm_cvtsi32_si128(WidthShift(t.width));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    __m512 fx = _mm512_add_ps(_mm512_mul_ps(_mm512_loadu_ps(u + i), sx), ox);
    __m512 fy = _mm512_add_ps(_mm512_mul_ps(_mm512_loadu_ps(v + i), sy), oy);
    // Lanes outside the limit, NaN among them, are zeroed by the mask, matching the bitwise `and`
    // of the narrower paths.
    fx = _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(_mm512_abs_ps(fx), limit, _CMP_LT_OS), fx);
    fy = _mm512_maskz_mov_ps(_mm512_cmp_ps_mask(_mm512_abs_ps(fy), limit, _CMP_LT_OS), fy);
    // The upper four bits of the immediate are zero, which asks for no fraction bits: a plain
    // floor.
    const __m512 flx = _mm512_roundscale_ps(fx, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m512 fly = _mm512_roundscale_ps(fy, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m512i ix = _mm512_cvttps_epi32(flx), iy = _mm512_cvttps_epi32(fly);
    const __m512 tx = _mm512_sub_ps(fx, flx), ty = _mm512_sub_ps(fy, fly);
    __m512i i00, i10, i01, i11;
    if constexpr (kRepeat) {
      const __m512i x0 = _mm512_and_si512(ix, wm), x1 = _mm512_and_si512(_mm512_add_epi32(ix, one), wm);
      const __m512i y0 = _mm512_sll_epi32(_mm512_and_si512(iy, hm), shift);
      const __m512i y1 = _mm512_sll_epi32(_mm512_and_si512(_mm512_add_epi32(iy, one), hm), shift);
      i00 = _mm512_add_epi32(y0, x0);
      i10 = _mm512_add_epi32(y0, x1);
      i01 = _mm512_add_epi32(y1, x0);
      i11 = _mm512_add_epi32(y1, x1);
    } else {
      const __m512 x0 = _mm512_min_ps(_mm512_max_ps(flx, zero), maxX);
      const __m512 x1 = _mm512_min_ps(_mm512_max_ps(_mm512_add_ps(flx, onef), zero), maxX);
      const __m512 y0 = _mm512_mul_ps(_mm512_min_ps(_mm512_max_ps(fly, zero), maxY), width);
      const __m512 y1 = _mm512_mul_ps(_mm512_min_ps(_mm512_max_ps(_mm512_add_ps(fly, onef), zero), maxY), width);
      i00 = _mm512_cvttps_epi32(_mm512_add_ps(y0, x0));
      i10 = _mm512_cvttps_epi32(_mm512_add_ps(y0, x1));
      i01 = _mm512_cvttps_epi32(_mm512_add_ps(y1, x0));
      i11 = _mm512_cvttps_epi32(_mm512_add_ps(y1, x1));
    }
    __m512i p00, p10, p01, p11;
    const __mmask16 apart = _mm512_cmpeq_epi32_mask(_mm512_sub_epi32(i10, i00), one) &
                            _mm512_cmpeq_epi32_mask(_mm512_sub_epi32(i11, i01), one);
    // One bit per lane, set only if both rows have adjacent texels; a single edge lane makes the
    // whole group load its texels separately.
    if (apart != 0xFFFF) {
      p00 = Fetch16(t.rgba8, i00);
      p10 = Fetch16(t.rgba8, i10);
      p01 = Fetch16(t.rgba8, i01);
      p11 = Fetch16(t.rgba8, i11);
    } else {
      PairGather16(t.rgba8, i00, p00, p10);
      PairGather16(t.rgba8, i01, p01, p11);
    }
    const __m512i differ =
        _mm512_or_si512(_mm512_or_si512(_mm512_xor_si512(p00, p10), _mm512_xor_si512(p00, p01)), _mm512_xor_si512(p00, p11));
    _mm512_storeu_ps(r + i, Filter16<0>(p00, p10, p01, p11, differ, tx, ty, k));
    _mm512_storeu_ps(g + i, Filter16<8>(p00, p10, p01, p11, differ, tx, ty, k));
    _mm512_storeu_ps(b + i, Filter16<16>(p00, p10, p01, p11, differ, tx, ty, k));
    _mm512_storeu_ps(a + i, Filter16<24>(p00, p10, p01, p11, differ, tx, ty, k));
  }
  return i;
}

#pragma GCC diagnostic pop

bool HasAvx512() {
  // The wide path runs only if the processor has each of these feature groups; some AVX-512
  // processors lack part of them.
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
  return has;
}
#endif

#if defined(__SSE2__)
// The vector paths over any count: whole groups in place, the rest through a padded
// copy, so a pixel's sample never depends on where it falls in the span.
template <int kGroup, class Body>
void OverGroups(Body body, const float* u, const float* v, int n, float* r, float* g, float* b, float* a) {
  // body returns how many pixels it did and must leave fewer than kGroup. For n = 11 and groups of
  // 8 it does 8, three are copied into the padded arrays, and three results come back.
  const int done = body(u, v, n, r, g, b, a);
  const int rest = n - done;
  if (rest == 0) return;
  // The inputs are zeroed so that unused lanes sample at coordinate 0, and their results are
  // dropped. A full group can then be loaded without reading past the end of u and v.
  float pu[kGroup] = {}, pv[kGroup] = {}, pr[kGroup], pg[kGroup], pb[kGroup], pa[kGroup];
  for (int i = 0; i < rest; ++i) {
    pu[i] = u[done + i];
    pv[i] = v[done + i];
  }
  body(pu, pv, kGroup, pr, pg, pb, pa);
  for (int i = 0; i < rest; ++i) {
    r[done + i] = pr[i];
    g[done + i] = pg[i];
    b[done + i] = pb[i];
    a[done + i] = pa[i];
  }
}

// Picks the widest path the processor supports. The paths share their arithmetic, so the choice
// affects speed and not the picture.
template <bool kRepeat>
void BilinearVector(const TextureSampler& t, const float* u, const float* v, int n, float* r, float* g, float* b,
                    float* a) {
#if defined(TOYS_HAVE_AVX2_PATH)
  if (HasAvx512()) {
    // Sixteen at a time, then a group of eight, then the padded rest: all the same arithmetic.
    OverGroups<8>(
        [&t](const float* u, const float* v, int n, float* r, float* g, float* b, float* a) {
          // For n = 29 this does 16, BilinearAvx2 does 8 more, and OverGroups pads the last 5. On
          // the padded call n is 8, so this one does nothing and BilinearAvx2 does the group.
          const int done = BilinearAvx512<kRepeat>(t, u, v, n, r, g, b, a);
          return done + BilinearAvx2<kRepeat>(t, u + done, v + done, n - done, r + done, g + done, b + done, a + done);
        },
        u, v, n, r, g, b, a);
    return;
  }
  if (HasAvx2()) {
    OverGroups<8>([&t](const float* u, const float* v, int n, float* r, float* g, float* b,
                       float* a) { return BilinearAvx2<kRepeat>(t, u, v, n, r, g, b, a); },
                  u, v, n, r, g, b, a);
    return;
  }
#endif
  OverGroups<4>([&t](const float* u, const float* v, int n, float* r, float* g, float* b,
                     float* a) { return BilinearSse<kRepeat>(t, u, v, n, r, g, b, a); },
                u, v, n, r, g, b, a);
}
#endif

}  // namespace

// Samples n points into four separate channel arrays. RGBA8 data with a filter other than Point
// goes to the bilinear spans, Trilinear being treated as bilinear; the rest goes through Sample
// one point at a time.
void TextureSampler::SampleSpan(const float* u, const float* v, int n, float* r, float* g, float* b, float* a) const {
  if (rgba8 && filter != FilterMode::Point) {
    const bool repeat = wrapU == TextureWrapMode::Repeat && wrapV == TextureWrapMode::Repeat;
    const bool clamp = wrapU == TextureWrapMode::Clamp && wrapV == TextureWrapMode::Clamp;
    const bool pow2 = IsPow2(width) && IsPow2(height);
#if defined(__SSE2__)
    // The vector repeat path wraps with masks and finds rows by a shift, so both sizes must be
    // powers of two.
    if (repeat && pow2) return BilinearVector<true>(*this, u, v, n, r, g, b, a);
    // Clamping computes texel indices in floats, which hold integers exactly up to 2^24: 4096 x
    // 4095 is taken, 4096 x 4096 goes to the scalar span. size_t keeps the product from
    // overflowing an int.
    if (clamp && size_t(width) * size_t(height) < (size_t(1) << 24)) return BilinearVector<false>(*this, u, v, n, r, g, b, a);
#endif
    // Mixed or mirrored wrapping, repeat on other sizes and large clamped images end here, as does
    // every bilinear case in builds without SSE2.
    if (repeat && pow2) BilinearSpan<true>(*this, u, v, n, r, g, b, a);
    else BilinearSpan<false>(*this, u, v, n, r, g, b, a);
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
