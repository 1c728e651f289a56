// The fill loops are the frame's hottest code; let the compiler vectorise them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

#include "engine/console/Console.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/SpanSimd.h"

namespace eng {
namespace {

constexpr int kChunkTriangles = 256;
constexpr int kVertexBatch = 512;
constexpr int kInlineVertices = 4096;   // fewer are transformed on the calling thread
constexpr int kInlineTriangles = 2048;  // fewer are set up on the calling thread
constexpr float kGuardBand = 8.0f;  // the sides clip this many viewport half-sizes out
constexpr float kMinW = 1e-6f;
constexpr int kTile = Rasterizer::kTileSize;
constexpr int kSub = 1 << Rasterizer::kSubpixelBits;
constexpr int kHalfSub = kSub / 2;

struct Tri {
  int32_t minX, minY, maxX, maxY;  // covered pixel box, inside the viewport and scissors
  int32_t refX, refY;              // the pixel the planes are referenced at (before scissors)
  int64_t A[3], B[3], C[3];        // edge e: A·X + B·Y + C >= 0 inside (sub-pixel units)
  uint32_t draw;
  uint32_t plane;  // first float of its planes in the chunk: (ref, d/dx, d/dy) per value
  bool rect;       // an axis-aligned rectangle: the box is exactly what it covers
  bool affine;     // 1/w is the same over the whole triangle
  float zMin, zMax;  // bounds of its depth, a little wider than any pixel's value
  bool flat;         // affine, and every varying the same over the whole triangle
  bool small;        // its edge values fit in 32 bits over any tile it touches
};

// How far a pixel's interpolated depth may stray from the range of its corners.
constexpr float kDepthSlack = 1e-5f;

// What a tile's depth buffer holds at most and at least, kept while it is drawn, so that
// triangles wholly in front skip the per-pixel test and triangles wholly behind are
// skipped.
struct TileDepth {
  float min = 1.0f, max = 1.0f;
  bool known = false;
  // Whether every pixel of a triangle spanning [zMin, zMax] passes, or none does.
  bool AllPass(CompareFunction f, const Tri& t) const {
    if (!known) return false;
    if (f == CompareFunction::LessEqual) return t.zMax <= min;
    if (f == CompareFunction::Less) return t.zMax < min;
    return false;
  }
  bool NonePass(CompareFunction f, const Tri& t) const {
    if (!known) return false;
    if (f == CompareFunction::LessEqual) return t.zMin > max;
    if (f == CompareFunction::Less) return t.zMin >= max;
    return false;
  }
  void Wrote(const Tri& t) {
    min = std::min(min, t.zMin);
    max = std::max(max, t.zMax);
  }
};

// A transformed vertex on the screen, worked out once for the triangles that share it: its
// outcode and, inside the clip volume, its place on the sub-pixel grid, depth and 1/w.
struct ScreenVertex {
  int64_t X = 0, Y = 0;
  double z = 0, iw = 0;
  unsigned outcode = 0;
  bool finite = false;
};

struct Chunk {
  int draw = 0;
  int firstTri = 0;
  int triCount = 0;
  std::vector<Tri> tris;
  std::vector<float> planes;
  std::vector<uint32_t> tileStart;  // tiles + 1 offsets into tileTris
  std::vector<uint32_t> tileTris;
  std::vector<uint32_t> pairTile;  // binning scratch, parallel to pairTri
  std::vector<uint32_t> pairTri;
  std::vector<uint32_t> cursor;
  int mergedQuads = 0;  // triangle pairs set up as one rectangle
};

// Nearest point of the sub-pixel grid; the value is finite and inside the guard band.
inline int64_t Snap(double v) {
  const double f = v * kSub + 0.5;
  int64_t i = int64_t(f);
  return i - (double(i) > f);
}

inline int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  int64_t q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}
inline int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
  int64_t q = a / b;
  if ((a % b != 0) && (a > 0)) ++q;
  return q;
}

inline bool DepthPasses(CompareFunction f, float z, float stored) {
  switch (f) {
    case CompareFunction::Always: return true;
    case CompareFunction::Never: return false;
    case CompareFunction::Less: return z < stored;
    case CompareFunction::LessEqual: return z <= stored;
    case CompareFunction::Equal: return z == stored;
    case CompareFunction::GreaterEqual: return z >= stored;
    case CompareFunction::Greater: return z > stored;
    case CompareFunction::NotEqual: return z != stored;
  }
  return true;
}

inline float Factor(BlendFactor f, float src, float srcA, float dst, float dstA) {
  switch (f) {
    case BlendFactor::Zero: return 0.0f;
    case BlendFactor::One: return 1.0f;
    case BlendFactor::SrcColor: return src;
    case BlendFactor::OneMinusSrcColor: return 1.0f - src;
    case BlendFactor::SrcAlpha: return srcA;
    case BlendFactor::OneMinusSrcAlpha: return 1.0f - srcA;
    case BlendFactor::DstColor: return dst;
    case BlendFactor::OneMinusDstColor: return 1.0f - dst;
    case BlendFactor::DstAlpha: return dstA;
    case BlendFactor::OneMinusDstAlpha: return 1.0f - dstA;
  }
  return 1.0f;
}

inline Color Blend(const BlendState& b, const Color& s, const Color& d) {
  Color o;
  o.r = s.r * Factor(b.src, s.r, s.a, d.r, d.a) + d.r * Factor(b.dst, s.r, s.a, d.r, d.a);
  o.g = s.g * Factor(b.src, s.g, s.a, d.g, d.a) + d.g * Factor(b.dst, s.g, s.a, d.g, d.a);
  o.b = s.b * Factor(b.src, s.b, s.a, d.b, d.a) + d.b * Factor(b.dst, s.b, s.a, d.b, d.a);
  o.a = s.a * Factor(b.srcAlpha, s.a, s.a, d.a, d.a) + d.a * Factor(b.dstAlpha, s.a, s.a, d.a, d.a);
  return o;
}

#pragma GCC diagnostic ignored "-Wpsabi"
using namespace simd;

// ToUnorm8 for eight lanes, without branches: NaN and negatives give 0.
TOYS_SIMD_INLINE U8 Unorm8(F8 v) {
  const F8 zero = Splat(0.0f), one = Splat(1.0f);
  v = Select(v > zero, v, zero);
  v = Select(v < one, v, one);
  return U8(__builtin_convertvector(v * Splat(255.0f) + Splat(0.5f), I8));
}
TOYS_SIMD_INLINE U8 Pack(F8 r, F8 g, F8 b, F8 a) { return Unorm8(r) | (Unorm8(g) << 8) | (Unorm8(b) << 16) | (Unorm8(a) << 24); }

struct IotaTable {
  alignas(32) float v[kTile + kLanes];
  constexpr IotaTable() : v() {
    for (int i = 0; i < kTile + kLanes; ++i) v[i] = float(i);
  }
};
constexpr IotaTable kIota;

// The plane of a value at each pixel from the pixel's own offsets from the triangle's
// reference pixel (fx, fy): (ref + ddy·fy) + ddx·fx, whatever span, tile or batch the pixel
// is drawn in. The perspective-correct varyings of a run of pixels are their planes times
// w = 1 / (plane of 1/w), with each pixel's offsets loaded once for all of them: out +
// k * stride holds varying k. An affine triangle's w is the same everywhere. Scratch
// arrays are filled in whole groups: n is a multiple of the group size.
template <int kCount>  // the number of varyings, or -1 for `count`
TOYS_SIMD_INLINE void InterpolateAs(float* out, size_t stride, const float* pl, int count, bool affine,
                                    const float* fx, const float* fy, int n) {
  const int nv = kCount >= 0 ? kCount : count;
  const F8 wRef = Splat(pl[3]), wDx = Splat(pl[4]), wDy = Splat(pl[5]), one = Splat(1.0f);
  const F8 wAffine = Splat(1.0f / (pl[3] + pl[5] * fy[0]));
  F8 ref[kMaxVaryings], ddx[kMaxVaryings], ddy[kMaxVaryings];
  for (int k = 0; k < nv; ++k) {
    ref[k] = Splat(pl[6 + 3 * k]);
    ddx[k] = Splat(pl[7 + 3 * k]);
    ddy[k] = Splat(pl[8 + 3 * k]);
  }
  for (int i = 0; i < n; i += kLanes) {
    const F8 x = Load<F8>(fx + i), y = Load<F8>(fy + i);
    const F8 w = affine ? wAffine : one / ((wRef + wDy * y) + wDx * x);
    for (int k = 0; k < nv; ++k) Store(out + size_t(k) * stride + size_t(i), ((ref[k] + ddy[k] * y) + ddx[k] * x) * w);
  }
}
// Specialised for the built-in passes' counts (uv; uv and light; uv and colour).
TOYS_SPAN_CLONES void Interpolate(float* out, size_t stride, const float* pl, int count, bool affine, const float* fx,
                                  const float* fy, int n) {
  switch (count) {
    case 2: return InterpolateAs<2>(out, stride, pl, count, affine, fx, fy, n);
    case 5: return InterpolateAs<5>(out, stride, pl, count, affine, fx, fy, n);
    case 6: return InterpolateAs<6>(out, stride, pl, count, affine, fx, fy, n);
    default: return InterpolateAs<-1>(out, stride, pl, count, affine, fx, fy, n);
  }
}

// Loads and stores of target memory, which may end anywhere: a partial group goes
// lane by lane, never past n.
template <class V, class T>
TOYS_SIMD_INLINE V LoadPartial(const T* p, int n) {
  if (n >= kLanes) return Load<V>(p);
  alignas(32) T tmp[kLanes] = {};
  for (int i = 0; i < kLanes; ++i)
    if (i < n) tmp[i] = p[i];
  return Load<V>(tmp);
}
template <class V, class T>
TOYS_SIMD_INLINE void StorePartial(T* p, const V& v, int n) {
  if (n >= kLanes) return Store(p, v);
  alignas(32) T tmp[kLanes];
  Store(tmp, v);
  for (int i = 0; i < kLanes; ++i)
    if (i < n) p[i] = tmp[i];
}

// The covered pixels of a triangle's rows, one row after the next. A pixel centre is
// covered where A·(16·px + 8) + B·(16·py + 8) + C >= 0 for every edge. Solved for px, an
// edge with A > 0 bounds a row's pixels from below and one with A < 0 from above (a
// triangle has one or two of each); each bound is kept as an exact integer quotient and
// remainder that steps from row to row by additions, without division. An edge with
// A = 0 only limits the rows.
class RowWalker {
 public:
  // Starts at row y of triangle t (a rectangle covers its box: no edges to walk).
  RowWalker(const Tri& t, int y) : y_(y) {
    // Lanes 0 and 1 bound a row from below, 2 and 3 from above; unused ones stay out of the way.
    int64_t q[4] = {-kFar, -kFar, kFar, kFar}, r[4] = {}, d[4] = {kNever, kNever, kNever, kNever}, step[4] = {},
            stepR[4] = {};
    int lowers = 0, uppers = 2;
    const int64_t Y = int64_t(y) * kSub + kHalfSub;
    for (int e = 0; e < (t.rect ? 0 : 3); ++e) {
      const int64_t A = t.A[e], B = t.B[e], C = t.C[e];
      if (A == 0) {
        // 16B·py + 8B + C >= 0.
        if (B > 0) rowFrom_ = std::max(rowFrom_, -FloorDiv(kHalfSub * B + C, kSub * B));
        else if (B < 0) rowTo_ = std::min(rowTo_, FloorDiv(kHalfSub * B + C, -kSub * B));
        else if (C < 0) rowTo_ = rowFrom_ - 1;
        continue;
      }
      // A > 0: px >= ceil((-K - 8A) / 16A). A < 0: px <= floor((K + 8A) / -16A). K = B·Y + C
      // grows by 16B a row down.
      const int i = A > 0 ? lowers++ : uppers++;
      const int64_t K = B * Y + C;
      d[i] = A > 0 ? kSub * A : -kSub * A;
      const int64_t n = A > 0 ? -K - kHalfSub * A : K + kHalfSub * A;
      const int64_t dn = A > 0 ? -B * kSub : B * kSub;
      q[i] = FloorDiv(n, d[i]);
      r[i] = n - q[i] * d[i];
      step[i] = FloorDiv(dn, d[i]);
      stepR[i] = dn - step[i] * d[i];
    }
    q_ = Q4{q[0], q[1], q[2], q[3]};
    r_ = Q4{r[0], r[1], r[2], r[3]};
    d_ = Q4{d[0], d[1], d[2], d[3]};
    step_ = Q4{step[0], step[1], step[2], step[3]};
    stepR_ = Q4{stepR[0], stepR[1], stepR[2], stepR[3]};
  }
  // The covered pixels of the current row within [x0, x1] (false when there are none),
  // then moves to the next row.
  TOYS_SIMD_INLINE bool Next(int x0, int x1, int& first, int& last) {
    const int64_t y = y_++;
    // Lower bounds round up: one more where the quotient is not whole.
    const Q4 bound = q_ - (Q4(r_ != Q4{}) & Q4{-1, -1, 0, 0});
    const int64_t lo = std::max({int64_t(x0), bound[0], bound[1]});
    const int64_t hi = std::min({int64_t(x1), bound[2], bound[3]});
    q_ += step_;
    r_ += stepR_;
    const Q4 carry = Q4(r_ >= d_);
    r_ -= carry & d_;
    q_ -= carry;
    if (y < rowFrom_ || y > rowTo_ || lo > hi) return false;
    first = int(lo);
    last = int(hi);
    return true;
  }

 private:
  typedef int64_t Q4 __attribute__((vector_size(32)));
  static constexpr int64_t kFar = int64_t(1) << 40, kNever = int64_t(1) << 62;
  Q4 q_, r_, d_, step_, stepR_;
  int64_t y_;
  int64_t rowFrom_ = -kFar, rowTo_ = kFar;
};

// All ones in the first `lanes` lanes of a group.
struct LiveTable {
  alignas(32) int32_t v[2 * kLanes];
  constexpr LiveTable() : v() {
    for (int i = 0; i < kLanes; ++i) v[i] = -1;
  }
};
constexpr LiveTable kLive;
TOYS_SIMD_INLINE I8 LiveLanes(int lanes) { return Load<I8>(kLive.v + kLanes - (lanes < kLanes ? lanes : kLanes)); }

// One byte (0 or 1) per lane of a mask.
typedef uint8_t Bytes32 __attribute__((vector_size(32)));
TOYS_SIMD_INLINE B8 MaskBytes(I8 mask) {
  const Bytes32 b = Bytes32(mask & (I8{} + 1));
  return __builtin_shufflevector(b, b, 0, 4, 8, 12, 16, 20, 24, 28);
}

// Depth of one row of a triangle: z from the row's plane value and the x offset of its
// first pixel, tested against the stored depth. With `keep` and `z`, those are filled for
// the n pixels (keep is zero past n up to the group); with `depthOut` the passing depths
// are written at once; with `owner` the passing pixels are marked with `id`. Returns how
// many passed.
TOYS_SIMD_INLINE int DepthRow(CompareFunction f, float zrow, float dz, float fx, float* depth, float* depthOut,
                               uint32_t* owner, uint32_t id, uint8_t* keep, float* z, int n) {
  const bool equalPasses = f == CompareFunction::LessEqual;
  const bool simple = f == CompareFunction::LessEqual || f == CompareFunction::Less || f == CompareFunction::Always;
  I8 passed = {};
  const F8 zr = Splat(zrow), step = Splat(dz), x = Splat(fx);
  const U8 ids = U8{} + id;
  for (int i = 0; i < n; i += kLanes) {
    const int lanes = n - i;
    const F8 zi = zr + step * (x + Load<F8>(kIota.v + i));
    I8 pass;
    F8 stored = {};
    if (!simple) {
      alignas(32) float zs[kLanes];
      alignas(32) int32_t m[kLanes];
      Store(zs, zi);
      for (int k = 0; k < kLanes; ++k) m[k] = k < lanes && DepthPasses(f, zs[k], depth[i + k]) ? -1 : 0;
      pass = Load<I8>(m);
    } else if (f == CompareFunction::Always) {
      pass = LiveLanes(lanes);
    } else {
      stored = LoadPartial<F8>(depth + i, lanes);
      pass = (equalPasses ? I8(zi <= stored) : I8(zi < stored)) & LiveLanes(lanes);
    }
    passed -= pass;
    if (z) Store(z + i, zi);
    if (keep) Store(keep + i, MaskBytes(pass));
    // Where every live lane passes, nothing old needs keeping.
    const bool all = f == CompareFunction::Always;
    if (depthOut) {
      if (all) {
        StorePartial(depthOut + i, zi, lanes);
      } else {
        const F8 old = simple && depthOut == depth ? stored : LoadPartial<F8>(depthOut + i, lanes);
        StorePartial(depthOut + i, Select(pass, zi, old), lanes);
      }
    }
    if (owner) Store(owner + i, Select(pass, ids, Load<U8>(owner + i)));
  }
  int kept = 0;
  for (int k = 0; k < kLanes; ++k) kept += passed[k];
  return kept;
}

TOYS_SPAN_CLONES int DepthSpan(CompareFunction f, float zrow, float dz, float fx, float* depth, float* depthOut,
                               uint32_t* owner, uint32_t id, uint8_t* keep, float* z, int n) {
  return DepthRow(f, zrow, dz, fx, depth, depthOut, owner, id, keep, z, n);
}

// Groups: eight neighbouring pixels of one tile row, starting a multiple of eight pixels
// from the tile's left side. Opaque triangles that wait for the tile's depth are tested
// and shaded group by group.
constexpr I8 kLaneIndex = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr I8 kLaneBit = {1, 2, 4, 8, 16, 32, 64, 128};
constexpr int kGroupsPerRow = kTile / kLanes;

// from, from + 1, ..., from + 7 as floats, converted in the vector unit (exact: the
// offsets are far below 2^24, so the same values as float(from) + lane).
TOYS_SIMD_INLINE F8 Offsets(int from) { return __builtin_convertvector((I8{} + from) + kLaneIndex, F8); }
TOYS_SIMD_INLINE F8 SplatInt(int v) { return __builtin_convertvector(I8{} + v, F8); }

// Bit i set where lane i of the mask is set.
TOYS_SIMD_INLINE unsigned MaskBits(I8 mask) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  // The sign bits of each half (movmskps, in every x86-64 build).
  typedef float F4 __attribute__((vector_size(16)));
  const F4 lo = F4(__builtin_shufflevector(mask, mask, 0, 1, 2, 3));
  const F4 hi = F4(__builtin_shufflevector(mask, mask, 4, 5, 6, 7));
  return unsigned(__builtin_ia32_movmskps(lo)) | (unsigned(__builtin_ia32_movmskps(hi)) << 4);
#else
  typedef int32_t I4 __attribute__((vector_size(16)));
  const I8 w = mask & kLaneBit;
  I4 s = __builtin_shufflevector(w, w, 0, 1, 2, 3) | __builtin_shufflevector(w, w, 4, 5, 6, 7);
  s |= __builtin_shufflevector(s, s, 2, 3, 0, 1);
  s |= __builtin_shufflevector(s, s, 1, 0, 3, 2);
  return unsigned(s[0]);
#endif
}
TOYS_SIMD_INLINE I8 BitsMask(unsigned bits) { return ((I8{} + int(bits)) & kLaneBit) != I8{}; }

// Lane i of the result is lane index[i] of v.
template <class V>
TOYS_SIMD_INLINE V Permute(V v, I8 index) {
#if defined(__clang__)
  V r;
  for (int i = 0; i < kLanes; ++i) r[i] = v[index[i] & (kLanes - 1)];
  return r;
#else
  return __builtin_shuffle(v, index);
#endif
}

// For each mask of eight lanes: where each set lane goes when the set lanes are packed
// together (compress), and where each set lane comes from in a packed run (expand).
struct LaneTables {
  alignas(32) int32_t compress[256][kLanes];
  alignas(32) int32_t expand[256][kLanes];
  constexpr LaneTables() : compress(), expand() {
    for (int m = 0; m < 256; ++m) {
      int n = 0;
      for (int i = 0; i < kLanes; ++i)
        if (m & (1 << i)) {
          compress[m][n] = i;
          expand[m][i] = n++;
        }
    }
  }
};
constexpr LaneTables kLaneTables;

// The depth pass of one triangle over a tile, group by group along each covered row.
struct DeferJob {
  const Tri* tri;
  const float* planes;
  int x0, x1, y0, y1;  // the triangle's box within the tile
  int tx0, ty0, tileRight;
  float* depth;        // null without a depth buffer
  size_t width;
  CompareFunction compare;  // Always when the pixels need no test
  bool write;
  uint32_t* owner;  // ownerStride apart
  size_t ownerStride;
  uint32_t id;
  uint16_t* out;
};

// kTest: 0 no test, 1 LessEqual, 2 Less, 3 any other function (lane by lane).
template <int kTest, bool kWrite>
TOYS_SIMD_INLINE int DeferGroupsAs(const DeferJob& j) {
  const Tri& t = *j.tri;
  RowWalker rows(t, j.y0);
  int n = 0;
  const U8 ids = U8{} + j.id;
  const F8 dz = Splat(j.planes[1]);
  for (int py = j.y0; py <= j.y1; ++py) {
    int first, last;
    if (!rows.Next(j.x0, j.x1, first, last)) continue;
    const F8 zr = Splat(j.planes[0] + j.planes[2] * float(py - t.refY));
    uint32_t* orow = j.owner + size_t(py - j.ty0) * j.ownerStride;
    float* drow = kTest != 0 || kWrite ? j.depth + size_t(py) * j.width : nullptr;
    const I8 lo = I8{} + first, hi = I8{} + last;
    const int g0 = (first - j.tx0) / kLanes, g1 = (last - j.tx0) / kLanes;
    const uint16_t rowGroups = uint16_t((py - j.ty0) * kGroupsPerRow);
    for (int g = g0; g <= g1; ++g) {
      const int gx = j.tx0 + g * kLanes;
      const bool whole = gx >= first && gx + kLanes - 1 <= last;
      const I8 xs = (I8{} + gx) + kLaneIndex;
      I8 pass = (xs >= lo) & (xs <= hi);
      if constexpr (kTest != 0 || kWrite) {
        const int lanes = j.tileRight - gx;  // only the last group of a narrow tile has fewer than eight
        const F8 z = zr + dz * Offsets(gx - t.refX);
        float* d = drow + gx;
        F8 stored = {};
        if constexpr (kTest == 1 || kTest == 2) {
          stored = LoadPartial<F8>(d, lanes);
          pass &= kTest == 1 ? I8(z <= stored) : I8(z < stored);
        } else if constexpr (kTest == 3) {
          alignas(32) float zs[kLanes];
          alignas(32) int32_t m[kLanes];
          Store(zs, z);
          Store(m, pass);
          for (int k = 0; k < kLanes; ++k) m[k] = m[k] && DepthPasses(j.compare, zs[k], d[k]) ? -1 : 0;
          pass = Load<I8>(m);
        }
        if constexpr (kWrite) {
          if (kTest == 0 && whole) Store(d, z);  // nothing old to keep
          else StorePartial(d, Select(pass, z, kTest == 1 || kTest == 2 ? stored : LoadPartial<F8>(d, lanes)), lanes);
        }
      }
      uint32_t* o = orow + g * kLanes;
      if (kTest == 0 && whole) Store(o, ids);
      else Store(o, Select(pass, ids, Load<U8>(o)));
      j.out[n++] = uint16_t(rowGroups + g);
    }
  }
  return n;
}

// Pixels are tested (unless the job's function is Always) and written (with `write`); the
// passing ones are marked with `id` in the owner rows and each group a row touches goes to
// `out` as row × kGroupsPerRow + group (some may end up with no pixel won). Returns how
// many groups it wrote.
TOYS_SPAN_CLONES int DeferGroups(const DeferJob& j) {
  const CompareFunction f = j.compare;
  const int test = f == CompareFunction::Always      ? 0
                   : f == CompareFunction::LessEqual ? 1
                   : f == CompareFunction::Less      ? 2
                                                     : 3;
  switch (test * 2 + (j.write ? 1 : 0)) {
    case 0: return DeferGroupsAs<0, false>(j);
    case 1: return DeferGroupsAs<0, true>(j);
    case 2: return DeferGroupsAs<1, false>(j);
    case 3: return DeferGroupsAs<1, true>(j);
    case 4: return DeferGroupsAs<2, false>(j);
    case 5: return DeferGroupsAs<2, true>(j);
    case 6: return DeferGroupsAs<3, false>(j);
    default: return DeferGroupsAs<3, true>(j);
  }
}

// The depth plane of a triangle written over rows [y0, y1], columns [x0, x1] (inside one
// tile whose right side is tileRight), as DeferGroups would write it.
TOYS_SPAN_CLONES void WriteDepthPlane(const Tri& t, const float* pl, int x0, int x1, int y0, int y1, int tx0,
                                      int tileRight, float* depth, size_t width) {
  const F8 dz = Splat(pl[1]);
  const I8 lo = I8{} + x0, hi = I8{} + x1;
  const int g0 = (x0 - tx0) / kLanes, g1 = (x1 - tx0) / kLanes;
  for (int py = y0; py <= y1; ++py) {
    const F8 zr = Splat(pl[0] + pl[2] * float(py - t.refY));
    float* drow = depth + size_t(py) * width;
    for (int g = g0; g <= g1; ++g) {
      const int gx = tx0 + g * kLanes;
      const F8 z = zr + dz * Offsets(gx - t.refX);
      if (gx >= x0 && gx + kLanes - 1 <= x1) {
        Store(drow + gx, z);
        continue;
      }
      const I8 xs = (I8{} + gx) + kLaneIndex;
      const int lanes = tileRight - gx;
      StorePartial(drow + gx, Select((xs >= lo) & (xs <= hi), z, LoadPartial<F8>(drow + gx, lanes)), lanes);
    }
  }
}

// Pixels of one draw gathered from the groups its waiting triangles won, packed together
// and shaded in one pixel-function call. Each segment is one triangle's share.
struct PackedBatch {
  static constexpr int kCapacity = 256;
  struct Entry {
    uint16_t group;
    uint16_t bits;
    uint16_t at;
  };
  struct Segment {
    const Tri* tri;
    const float* planes;
    int start;
  };
  alignas(32) float fx[kCapacity + kLanes] = {}, fy[kCapacity + kLanes] = {};
  alignas(32) float var[kMaxVaryings][kCapacity + kLanes];
  alignas(32) float r[kCapacity + kLanes], g[kCapacity + kLanes], b[kCapacity + kLanes], a[kCapacity + kLanes];
  alignas(32) uint32_t color[kCapacity + kLanes];
  alignas(32) uint8_t keep[kCapacity + kLanes];
  Entry entries[kCapacity];
  Segment segments[kCapacity];
  int count = 0;
  int entryCount = 0;
  int segmentCount = 0;
  int entryX = 0, entryY = 0, entryRight = 0;  // the tile the groups belong to
};

// Adds the pixels of columns [columnFrom, columnTo) still owned by `id` in groups[from, to)
// to the batch (their offsets from the triangle's reference pixel), until the batch is
// full. Returns the first group not added.
template <bool kColumns>
TOYS_SIMD_INLINE int GatherGroupsIn(const Tri& t, const uint32_t* owner, size_t ownerStride, uint32_t id,
                                    const uint16_t* groups, int from, int to, int tx0, int ty0, int columnFrom,
                                    int columnTo, PackedBatch& b) {
  const U8 ids = U8{} + id;
  const I8 lo = I8{} + (columnFrom - tx0), hi = I8{} + (columnTo - tx0);
  // Counters in locals: the stores into the arrays may alias anything.
  int count = b.count, entries = b.entryCount;
  float *fx = b.fx, *fy = b.fy;
  PackedBatch::Entry* entry = b.entries;
  int i = from;
  for (; i < to && count + kLanes <= PackedBatch::kCapacity; ++i) {
    const int group = groups[i], row = group / kGroupsPerRow, g = group % kGroupsPerRow;
    I8 mine = I8(Load<U8>(owner + size_t(row) * ownerStride + size_t(g * kLanes)) == ids);
    if constexpr (kColumns) {
      const I8 xs = (I8{} + g * kLanes) + kLaneIndex;
      mine &= (xs >= lo) & (xs < hi);
    }
    const unsigned bits = MaskBits(mine);
    if (!bits) continue;
    const I8 pick = Load<I8>(kLaneTables.compress[bits]);
    Store(fx + count, Permute(Offsets(tx0 + g * kLanes - t.refX), pick));
    Store(fy + count, SplatInt(ty0 + row - t.refY));
    entry[entries++] = {uint16_t(group), uint16_t(bits), uint16_t(count)};
    count += __builtin_popcount(bits);
  }
  b.count = count;
  b.entryCount = entries;
  return i;
}
TOYS_SPAN_CLONES int GatherGroups(const Tri& t, const uint32_t* owner, size_t ownerStride, uint32_t id,
                                  const uint16_t* groups, int from, int to, int tx0, int ty0, int columnFrom,
                                  int columnTo, PackedBatch& b) {
  // Only the covering triangle's groups reach past the drawn part.
  if (columnFrom == tx0 && columnTo == tx0 + kTile)
    return GatherGroupsIn<false>(t, owner, ownerStride, id, groups, from, to, tx0, ty0, columnFrom, columnTo, b);
  return GatherGroupsIn<true>(t, owner, ownerStride, id, groups, from, to, tx0, ty0, columnFrom, columnTo, b);
}

// The batch's packed colours back to their pixels.
TOYS_SPAN_CLONES void ScatterGroups(const PackedBatch& b, uint32_t* color, size_t width, int tx0, int ty0,
                                    int tileRight) {
  const int entries = b.entryCount;
  for (int e = 0; e < entries; ++e) {
    const PackedBatch::Entry& entry = b.entries[e];
    const int row = entry.group / kGroupsPerRow, gx = tx0 + (entry.group % kGroupsPerRow) * kLanes;
    uint32_t* o = color + size_t(ty0 + row) * width + size_t(gx);
    const int lanes = tileRight - gx;
    const U8 packed = Permute(Load<U8>(b.color + entry.at), Load<I8>(kLaneTables.expand[entry.bits]));
    // A whole group needs nothing of what was there (nor the wait for it).
    if (entry.bits == 0xFF) Store(o, packed);
    else StorePartial(o, Select(BitsMask(entry.bits), packed, LoadPartial<U8>(o, lanes)), lanes);
  }
}

// One colour into every pixel of columns [columnFrom, columnTo) `id` still owns in
// groups[0, n).
TOYS_SPAN_CLONES void FillOwned(const uint32_t* owner, size_t ownerStride, uint32_t id, const uint16_t* groups, int n,
                                int columnFrom, int columnTo, uint32_t value, uint32_t* color, size_t width, int tx0,
                                int ty0, int tileRight) {
  const U8 ids = U8{} + id, v = U8{} + value;
  const I8 lo = I8{} + columnFrom, hi = I8{} + columnTo;
  for (int i = 0; i < n; ++i) {
    const int row = groups[i] / kGroupsPerRow, gx = tx0 + (groups[i] % kGroupsPerRow) * kLanes;
    const I8 xs = (I8{} + gx) + kLaneIndex;
    const I8 mine = I8(Load<U8>(owner + size_t(row) * ownerStride + size_t(gx - tx0)) == ids) & (xs >= lo) & (xs < hi);
    if (!MaskBits(mine)) continue;
    uint32_t* o = color + size_t(ty0 + row) * width + size_t(gx);
    const int lanes = tileRight - gx;
    StorePartial(o, Select(mine, v, LoadPartial<U8>(o, lanes)), lanes);
  }
}

// colour[i] = packed source where keep[i]; over whole groups of scratch arrays.
TOYS_SPAN_CLONES void PackOpaque(uint32_t* color, const float* r, const float* g, const float* b, const float* a,
                                 const uint8_t* keep, bool allKept, int n) {
  for (int i = 0; i < n; i += kLanes) {
    const U8 p = Pack(Load<F8>(r + i), Load<F8>(g + i), Load<F8>(b + i), Load<F8>(a + i));
    Store(color + i, allKept ? p : Select(KeepMask(keep + i), p, Load<U8>(color + i)));
  }
}

// Source alpha over colour, alpha by (One, OneMinusSrcAlpha), in floats.
TOYS_SPAN_CLONES void BlendAlpha(uint32_t* color, const float* r, const float* g, const float* b, const float* a,
                                 const uint8_t* keep, int n) {
  const F8 zero = Splat(0.0f), one = Splat(1.0f), k = Splat(1.0f / 255.0f);
  const U8 byte = U8{} + 0xFFu;
  for (int i = 0; i < n; i += kLanes) {
    const U8 p = Load<U8>(color + i);
    F8 sa = Load<F8>(a + i);
    sa = Select(sa < zero, zero, Select(one < sa, one, sa));
    const F8 ia = one - sa;
    const F8 dr = __builtin_convertvector(I8(p & byte), F8) * k;
    const F8 dg = __builtin_convertvector(I8((p >> 8) & byte), F8) * k;
    const F8 db = __builtin_convertvector(I8((p >> 16) & byte), F8) * k;
    const F8 da = __builtin_convertvector(I8(p >> 24), F8) * k;
    const U8 o = Pack(Load<F8>(r + i) * sa + dr * ia, Load<F8>(g + i) * sa + dg * ia, Load<F8>(b + i) * sa + db * ia,
                      sa + da * ia);
    Store(color + i, Select(KeepMask(keep + i), o, p));
  }
}

TOYS_SPAN_CLONES void StoreDepth(float* dst, const float* z, const uint8_t* keep, int n) {
  for (int i = 0; i < n; i += kLanes) {
    const int lanes = n - i;
    StorePartial(dst + i, Select(KeepMask(keep + i), Load<F8>(z + i), LoadPartial<F8>(dst + i, lanes)), lanes);
  }
}

// The x and y offsets of a run of pixels from the triangle's reference pixel.
TOYS_SPAN_CLONES void RunOffsets(float* fx, float* fy, float x, float y, int n) {
  const F8 xs = Splat(x), ys = Splat(y);
  for (int i = 0; i < n; i += kLanes) {
    Store(fx + i, xs + Load<F8>(kIota.v + i));
    Store(fy + i, ys);
  }
}

unsigned Outcode(const Vector4& p) {
  unsigned c = 0;
  const float gw = kGuardBand * p.w;
  if (p.x < -gw) c |= 1;
  if (p.x > gw) c |= 2;
  if (p.y < -gw) c |= 4;
  if (p.y > gw) c |= 8;
  if (p.z < -p.w) c |= 16;
  if (p.z > p.w) c |= 32;
  if (p.w < kMinW) c |= 64;
  return c;
}

float PlaneDistance(int plane, const Vector4& p) {
  const float gw = kGuardBand * p.w;
  switch (plane) {
    case 0: return p.x + gw;
    case 1: return gw - p.x;
    case 2: return p.y + gw;
    case 3: return gw - p.y;
    case 4: return p.z + p.w;
    case 5: return p.w - p.z;
    default: return p.w - kMinW;
  }
}

}  // namespace

struct Rasterizer::Impl {
  RasterTarget target;
  bool clearColor = false;
  bool clearDepth = false;
  Color clearValue;
  std::vector<DrawItem> draws;
  std::vector<std::vector<VertexOutput>> transformed;
  std::vector<std::vector<ScreenVertex>> screen;  // parallel to transformed
  std::vector<Chunk> chunks;
  int chunkCount = 0;
  int tilesX = 0, tilesY = 0;
  struct Range {
    int draw, begin, end;
  };
  std::vector<Range> batches;
  std::vector<uint32_t> tileOrder;  // busiest tiles first, so no long tile starts last
  std::vector<uint32_t> tileCost;
  std::vector<uint8_t> culled;  // per draw: wholly outside the view

  // Whether every position of the draw lies beyond one side of the view volume, so that
  // none of its triangles can reach a pixel.
  static bool OutsideView(const DrawItem& d);

  void TransformVertices(int drawIndex, int begin, int end);
  void SetUpChunk(Chunk& chunk);
  // With `rect`, the triangle is one half of an axis-aligned rectangle (sub-pixel corners
  // rect[0..3] = x0, y0, x1, y1) whose other half has the same planes: it is set up as the
  // whole rectangle.
  void SetUpTriangle(const VertexOutput* a, const VertexOutput* b, const VertexOutput* c, uint32_t drawIndex,
                     Chunk& chunk, const int64_t* rect = nullptr, const ScreenVertex* const* placed = nullptr);
  ScreenVertex Place(const Vector4& clip, bool insideOnly) const;
  bool TrySetUpRect(const DrawItem& d, const VertexOutput* verts, const uint32_t* first, const uint32_t* second,
                    uint32_t drawIndex, Chunk& chunk);
  void ClipAndSetUp(const VertexOutput* a, const VertexOutput* b, const VertexOutput* c, unsigned clipMask,
                    uint32_t drawIndex, Chunk& chunk);
  // Per worker: the triangle that last wrote each pixel of the tile (1-based index into
  // `pending`, 0 for none) while opaque shading waits for the tile's depth, and the groups
  // each waiting triangle won pixels in.
  struct TileScratch {
    std::vector<uint32_t> owner;  // kTile rows of kOwnerStride
    struct Pending {
      const Tri* tri;
      const float* planes;
      uint32_t firstGroup, groupCount;
    };
    std::vector<Pending> pending;
    // A triangle that covers the whole drawn part of the tile owns every pixel no pending
    // triangle marked (id 0); its groups are the whole part.
    bool hasBase = false;
    Pending base{};
    std::vector<uint16_t> groups;  // grown, never shrunk; groupCount of them in use
    size_t groupCount = 0;
    std::unique_ptr<PackedBatch> batch;
  };
  std::vector<TileScratch> scratch;
  static constexpr int kOwnerStride = kTile + kLanes;

  // Pixels of one triangle gathered from several runs (rows, or parts of rows) and shaded
  // together: one pixel-function call for many short rows.
  struct Batch {
    static constexpr int kCapacity = 4 * kTile;
    struct Run {
      int y, x, count, at;
    };
    alignas(32) float fx[kCapacity + kLanes];
    alignas(32) float fy[kCapacity + kLanes];
    alignas(32) float z[kCapacity + kLanes];
    alignas(32) uint8_t keep[kCapacity + kLanes];
    alignas(32) uint32_t color[kCapacity + kLanes];
    Run runs[kCapacity];
    int runCount = 0;
    int count = 0;
  };

  // One tile being filled: its pixels, the part of it drawn (inside the target's
  // scissor), the clears not done yet and what its depth buffer holds.
  struct TileWork {
    int x0, y0, x1, y1;
    int cx0, cy0, cx1, cy1;
    bool colorClearDue = false, depthClearDue = false;
    TileDepth depth;
    TileScratch* scratch = nullptr;
  };
  void FillTile(int tile, int slot);
  // Asks for the tile's colour and depth rows ahead of their use.
  void PrefetchTile(int tile) const;
  void ClearColor(TileWork& w);
  void ClearDepth(TileWork& w);
  void FillTriangle(const Tri& t, const float* planes, TileWork& w);
  // Depth only; the pixels that pass are marked in the owner buffer for ShadePending.
  void DeferTriangle(const Tri& t, const float* planes, TileWork& w);
  void ShadePending(TileWork& w);
  // Shades the pixels a waiting triangle (id 0: the covering one) still owns, batched with
  // the draw's others.
  void ShadeOwned(const TileScratch::Pending& pending, uint32_t id, const TileWork& w, const DrawItem*& batchDraw);
  // Works out the batch's varyings, shades it and writes its pixels.
  void ShadePacked(const DrawItem& d, PackedBatch& b);
  // The pixel function over `count` packed pixels whose varyings start at `offset`, and
  // the colours back to the batch's groups.
  void ShadePackedPixels(const DrawItem& d, PackedBatch& b, int count, int offset);
  // Interpolates the batch, runs the pixel function and writes the kept pixels (and
  // their depth with `writeDepth`).
  void ShadeBatch(const Tri& t, const float* planes, Batch& b, bool gathered, bool writeDepth);
  bool Deferrable(const Tri& t) const;
};

Rasterizer::Rasterizer() : impl_(new Impl) {}
Rasterizer::~Rasterizer() { delete impl_; }

void Rasterizer::Begin(const RasterTarget& target, bool clearColor, const Color& clearValue, bool clearDepth) {
  Impl& m = *impl_;
  m.target = target;
  if (m.target.color) {
    m.target.x0 = std::clamp(m.target.x0, 0, m.target.color->width());
    m.target.x1 = std::clamp(m.target.x1, m.target.x0, m.target.color->width());
    m.target.y0 = std::clamp(m.target.y0, 0, m.target.color->height());
    m.target.y1 = std::clamp(m.target.y1, m.target.y0, m.target.color->height());
    const size_t pixels = size_t(m.target.color->width()) * size_t(m.target.color->height());
    if (m.target.depth && m.target.depth->size() != pixels) m.target.depth = nullptr;
    if (m.target.scissor) {
      m.target.scissorX0 = std::clamp(m.target.scissorX0, m.target.x0, m.target.x1);
      m.target.scissorX1 = std::clamp(m.target.scissorX1, m.target.scissorX0, m.target.x1);
      m.target.scissorY0 = std::clamp(m.target.scissorY0, m.target.y0, m.target.y1);
      m.target.scissorY1 = std::clamp(m.target.scissorY1, m.target.scissorY0, m.target.y1);
    }
  }
  m.clearColor = clearColor;
  m.clearDepth = clearDepth;
  m.clearValue = clearValue;
  m.draws.clear();
}

void Rasterizer::Add(const DrawItem& item) {
  if (!item.pass || !item.pass->drawable() || !item.positions || item.vertexCount <= 0 || !item.indices ||
      item.indexCount < 3)
    return;
  // Vertex outputs, spans and planes hold kMaxVaryings values each.
  if (item.pass->varyingCount < 0 || item.pass->varyingCount > kMaxVaryings) {
    Console::Error("Rasterizer: pass '" + item.pass->name + "' asks for " + std::to_string(item.pass->varyingCount) +
                   " varyings, at most " + std::to_string(kMaxVaryings) + " are kept; draw skipped");
    return;
  }
  impl_->draws.push_back(item);
}

bool Rasterizer::Impl::OutsideView(const DrawItem& d) {
  Vector3 lo = d.positions[0], hi = lo;
  for (int i = 1; i < d.vertexCount; ++i) {
    const Vector3& p = d.positions[i];
    lo.x = std::min(lo.x, p.x), hi.x = std::max(hi.x, p.x);
    lo.y = std::min(lo.y, p.y), hi.y = std::max(hi.y, p.y);
    lo.z = std::min(lo.z, p.z), hi.z = std::max(hi.z, p.z);
  }
  if (!std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z)) return false;
  // The box's corners in clip space, in double: a plane that has all of them on its far
  // side by more than the float transform of a vertex can err has every vertex there, and
  // a triangle there is clipped away or lands beside the viewport.
  const Matrix4x4& m = d.constants.modelViewProjection;
  unsigned outside = 0x3F;
  for (int k = 0; k < 8 && outside; ++k) {
    const double c[3] = {(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z};
    double clip[4], size[4];
    for (int r = 0; r < 4; ++r) {
      clip[r] = double(m(r, 3));
      size[r] = std::fabs(clip[r]);
      for (int j = 0; j < 3; ++j) {
        const double term = double(m(r, j)) * c[j];
        clip[r] += term;
        size[r] += std::fabs(term);
      }
    }
    const double x = clip[0], y = clip[1], z = clip[2], w = clip[3];
    const double slackX = 1e-5 * (size[0] + size[3]), slackY = 1e-5 * (size[1] + size[3]),
                 slackZ = 1e-5 * (size[2] + size[3]);
    unsigned beyond = 0;
    if (x < -w - slackX) beyond |= 1;
    if (x > w + slackX) beyond |= 2;
    if (y < -w - slackY) beyond |= 4;
    if (y > w + slackY) beyond |= 8;
    if (z < -w - slackZ) beyond |= 16;
    if (z > w + slackZ) beyond |= 32;
    outside &= beyond;
  }
  return outside != 0;
}

void Rasterizer::Impl::TransformVertices(int drawIndex, int begin, int end) {
  const DrawItem& d = draws[size_t(drawIndex)];
  VertexOutput* out = transformed[size_t(drawIndex)].data();
  ScreenVertex* placed = screen[size_t(drawIndex)].data();
  VertexInput in;
  for (int i = begin; i < end; ++i) {
    in.position = d.positions[i];
    if (d.normals) in.normal = d.normals[i];
    if (d.tangents) in.tangent = d.tangents[i];
    if (d.uv) in.uv = d.uv[i];
    if (d.uv2) in.uv2 = d.uv2[i];
    if (d.colors) in.color = d.colors[i];
    d.pass->vertex(d.constants, in, out[i]);
    placed[i] = Place(out[i].position, true);
  }
}

ScreenVertex Rasterizer::Impl::Place(const Vector4& p, bool insideOnly) const {
  ScreenVertex s;
  s.outcode = Outcode(p);
  const RasterTarget& tg = target;
  s.iw = 1.0 / double(p.w);
  const double nx = double(p.x) * s.iw, ny = double(p.y) * s.iw, nz = double(p.z) * s.iw;
  // NaN slips past the outcodes (and an infinite corner clips to NaN); casting it to the
  // fixed-point grid is undefined and gives garbage edges.
  s.finite = std::isfinite(nx) && std::isfinite(ny) && std::isfinite(nz);
  // A vertex outside is only ever drawn through the clipped copies made of it.
  if (!s.finite || (insideOnly && s.outcode != 0)) return s;
  s.X = Snap(double(tg.x0) + (nx * 0.5 + 0.5) * double(tg.x1 - tg.x0));
  s.Y = Snap(double(tg.y0) + (ny * 0.5 + 0.5) * double(tg.y1 - tg.y0));
  s.z = nz * 0.5 + 0.5;
  return s;
}

void Rasterizer::Impl::SetUpTriangle(const VertexOutput* a, const VertexOutput* b, const VertexOutput* c,
                                     uint32_t drawIndex, Chunk& chunk, const int64_t* rect,
                                     const ScreenVertex* const* placed) {
  const DrawItem& d = draws[drawIndex];
  const RasterTarget& tg = target;
  const VertexOutput* v[3] = {a, b, c};
  int64_t X[3], Y[3];
  double sx[3], sy[3], z[3], iw[3];
  for (int i = 0; i < 3; ++i) {
    // Vertices made by clipping are placed here; the mesh's own were placed once.
    const ScreenVertex own = placed ? ScreenVertex() : Place(v[i]->position, false);
    const ScreenVertex& p = placed ? *placed[i] : own;
    if (!p.finite) return;
    X[i] = p.X;
    Y[i] = p.Y;
    sx[i] = double(X[i]) / kSub;
    sy[i] = double(Y[i]) / kSub;
    z[i] = p.z;
    iw[i] = p.iw;
  }
  int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  if (area == 0) return;
  // Front faces wind clockwise on the screen (y up): negative area.
  bool front = area < 0;
  if (d.mirrored) front = !front;
  const CullMode cull = d.pass->cull;
  if ((cull == CullMode::Back && !front) || (cull == CullMode::Front && front)) return;
  if (area < 0) {
    std::swap(v[1], v[2]);
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    std::swap(sx[1], sx[2]);
    std::swap(sy[1], sy[2]);
    std::swap(z[1], z[2]);
    std::swap(iw[1], iw[2]);
    area = -area;
  }
  const int64_t minXs = std::min({X[0], X[1], X[2]}), maxXs = std::max({X[0], X[1], X[2]});
  const int64_t minYs = std::min({Y[0], Y[1], Y[2]}), maxYs = std::max({Y[0], Y[1], Y[2]});
  Tri t;
  t.minX = int32_t(std::max<int64_t>(CeilDiv(minXs - kHalfSub, kSub), tg.x0));
  t.maxX = int32_t(std::min<int64_t>(FloorDiv(maxXs - kHalfSub, kSub), tg.x1 - 1));
  t.minY = int32_t(std::max<int64_t>(CeilDiv(minYs - kHalfSub, kSub), tg.y0));
  t.maxY = int32_t(std::min<int64_t>(FloorDiv(maxYs - kHalfSub, kSub), tg.y1 - 1));
  t.rect = rect != nullptr;
  // Over a tile the triangle touches, |A·X + B·Y + C| stays below 2·w·h plus the tile's
  // reach times (w + h) in sub-pixel units: far inside 32 bits up to 1024 pixels a side.
  t.small = maxXs - minXs <= 1024 * kSub && maxYs - minYs <= 1024 * kSub;
  if (rect) {
    // The two halves' outer edges keep the left and top sides and leave the right and
    // bottom ones: centres x0 <= x < x1, y0 < y <= y1.
    t.minX = int32_t(std::max<int64_t>(CeilDiv(rect[0] - kHalfSub, kSub), tg.x0));
    t.maxX = int32_t(std::min<int64_t>(CeilDiv(rect[2] - kHalfSub, kSub) - 1, tg.x1 - 1));
    t.minY = int32_t(std::max<int64_t>(FloorDiv(rect[1] - kHalfSub, kSub) + 1, tg.y0));
    t.maxY = int32_t(std::min<int64_t>(FloorDiv(rect[3] - kHalfSub, kSub), tg.y1 - 1));
  }
  // Scissors only trim the box: the planes keep their reference, so a pixel gets the same
  // values however the draw is cut.
  t.refX = t.minX;
  t.refY = t.minY;
  if (tg.scissor) {
    t.minX = std::max(t.minX, int32_t(tg.scissorX0));
    t.maxX = std::min(t.maxX, int32_t(tg.scissorX1 - 1));
    t.minY = std::max(t.minY, int32_t(tg.scissorY0));
    t.maxY = std::min(t.maxY, int32_t(tg.scissorY1 - 1));
  }
  if (d.scissor) {
    t.minX = std::max(t.minX, int32_t(d.scissorX0));
    t.maxX = std::min(t.maxX, int32_t(d.scissorX1 - 1));
    t.minY = std::max(t.minY, int32_t(d.scissorY0));
    t.maxY = std::min(t.maxY, int32_t(d.scissorY1 - 1));
  }
  if (t.minX > t.maxX || t.minY > t.maxY) return;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const int64_t A = Y[i] - Y[j], B = X[j] - X[i];
    int64_t C = -(A * X[i] + B * Y[i]);
    const bool owned = A > 0 || (A == 0 && B < 0);
    if (!owned) C -= 1;
    t.A[i] = A;
    t.B[i] = B;
    t.C[i] = C;
  }
  t.draw = drawIndex;
  t.plane = uint32_t(chunk.planes.size());
  // Planes of depth, 1/w and each varying / w, referenced at the box's first pixel centre.
  const int nv = d.pass->varyingCount;
  const double areaPx = double(area) / double(kSub * kSub);
  const double dx1 = sx[1] - sx[0], dy1 = sy[1] - sy[0], dx2 = sx[2] - sx[0], dy2 = sy[2] - sy[0];
  const double cx = double(t.refX) + 0.5 - sx[0], cy = double(t.refY) + 0.5 - sy[0];
  const double invArea = 1.0 / areaPx;
  chunk.planes.resize(chunk.planes.size() + size_t(3 * (2 + nv)));
  float* out = chunk.planes.data() + t.plane;
  auto plane = [&](double f0, double f1, double f2) {
    const double ddx = ((f1 - f0) * dy2 - (f2 - f0) * dy1) * invArea;
    const double ddy = ((f2 - f0) * dx1 - (f1 - f0) * dx2) * invArea;
    *out++ = float(f0 + ddx * cx + ddy * cy);
    *out++ = float(ddx);
    *out++ = float(ddy);
  };
  plane(z[0], z[1], z[2]);
  plane(iw[0], iw[1], iw[2]);
  t.affine = chunk.planes[t.plane + 4] == 0.0f && chunk.planes[t.plane + 5] == 0.0f;

  {
    // A rectangle's fourth corner lies on the same plane: z0 + z1 - z2 for some order.
    double lo = std::min({z[0], z[1], z[2]}), hi = std::max({z[0], z[1], z[2]});
    if (rect)
      for (double c : {z[0] + z[1] - z[2], z[0] + z[2] - z[1], z[1] + z[2] - z[0]}) {
        lo = std::min(lo, c);
        hi = std::max(hi, c);
      }
    t.zMin = float(lo) - kDepthSlack;
    t.zMax = float(hi) + kDepthSlack;
  }
  for (int k = 0; k < nv; ++k)
    plane(v[0]->varyings[k] * iw[0], v[1]->varyings[k] * iw[1], v[2]->varyings[k] * iw[2]);
  t.flat = t.affine;
  for (int k = 0; k < nv && t.flat; ++k)
    t.flat = chunk.planes[t.plane + 7 + size_t(k) * 3] == 0.0f && chunk.planes[t.plane + 8 + size_t(k) * 3] == 0.0f;
  const uint32_t index = uint32_t(chunk.tris.size());
  chunk.tris.push_back(t);
  const int tx0 = (t.minX - tg.x0) / kTile, tx1 = (t.maxX - tg.x0) / kTile;
  const int ty0 = (t.minY - tg.y0) / kTile, ty1 = (t.maxY - tg.y0) / kTile;
  for (int ty = ty0; ty <= ty1; ++ty)
    for (int tx = tx0; tx <= tx1; ++tx) {
      chunk.pairTile.push_back(uint32_t(ty * tilesX + tx));
      chunk.pairTri.push_back(index);
    }
}

void Rasterizer::Impl::ClipAndSetUp(const VertexOutput* a, const VertexOutput* b, const VertexOutput* c,
                                    unsigned clipMask, uint32_t drawIndex, Chunk& chunk) {
  const int nv = draws[drawIndex].pass->varyingCount;
  VertexOutput bufA[16], bufB[16];
  VertexOutput* in = bufA;
  VertexOutput* out = bufB;
  int n = 3;
  in[0] = *a;
  in[1] = *b;
  in[2] = *c;
  for (int plane = 0; plane < 7 && n >= 3; ++plane) {
    if (!(clipMask & (1u << plane))) continue;
    int m = 0;
    for (int i = 0; i < n && m < 15; ++i) {
      const VertexOutput& p = in[i];
      const VertexOutput& q = in[(i + 1) % n];
      const float dp = PlaneDistance(plane, p.position), dq = PlaneDistance(plane, q.position);
      if (dp >= 0) out[m++] = p;
      if ((dp >= 0) != (dq >= 0) && m < 15) {
        const float t = dp / (dp - dq);
        VertexOutput& r = out[m++];
        r.position = p.position + (q.position - p.position) * t;
        for (int k = 0; k < nv; ++k) r.varyings[k] = p.varyings[k] + (q.varyings[k] - p.varyings[k]) * t;
      }
    }
    std::swap(in, out);
    n = m;
  }
  for (int i = 1; i + 1 < n; ++i) SetUpTriangle(&in[0], &in[i], &in[i + 1], drawIndex, chunk);
}

bool Rasterizer::Impl::TrySetUpRect(const DrawItem& d, const VertexOutput* verts, const uint32_t* first,
                                    const uint32_t* second, uint32_t drawIndex, Chunk& chunk) {
  // A rectangle needs one w for all corners: most triangles of a perspective mesh fail here.
  const float w0 = verts[first[0]].position.w;
  if (verts[first[1]].position.w != w0 || verts[first[2]].position.w != w0) return false;
  // Two triangles sharing two corners: the shared pair must be a diagonal, the other two
  // corners the remaining corners of a screen-aligned rectangle.
  int shared[2], sharedCount = 0, lone1 = -1;
  for (int i = 0; i < 3; ++i) {
    bool found = false;
    for (int j = 0; j < 3; ++j) found = found || first[i] == second[j];
    if (found) {
      if (sharedCount == 2) return false;
      shared[sharedCount++] = i;
    } else {
      lone1 = i;
    }
  }
  if (sharedCount != 2 || lone1 < 0) return false;
  int lone2 = -1;
  for (int j = 0; j < 3; ++j)
    if (second[j] != first[shared[0]] && second[j] != first[shared[1]]) lone2 = j;
  if (lone2 < 0) return false;
  const VertexOutput* v[4] = {&verts[first[shared[0]]], &verts[first[shared[1]]], &verts[first[lone1]],
                              &verts[second[lone2]]};
  const float w = v[0]->position.w;
  for (const VertexOutput* p : v) {
    if (Outcode(p->position) != 0 || p->position.w != w) return false;
  }
  const RasterTarget& tg = target;
  const double vw = double(tg.x1 - tg.x0), vh = double(tg.y1 - tg.y0), iw = 1.0 / double(w);
  int64_t X[4], Y[4];
  for (int i = 0; i < 4; ++i) {
    const double nx = double(v[i]->position.x) * iw, ny = double(v[i]->position.y) * iw;
    if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
    X[i] = Snap(double(tg.x0) + (nx * 0.5 + 0.5) * vw);
    Y[i] = Snap(double(tg.y0) + (ny * 0.5 + 0.5) * vh);
  }
  if (X[0] == X[1] || Y[0] == Y[1]) return false;
  const bool loneAtX0 = X[2] == X[0] && Y[2] == Y[1] && X[3] == X[1] && Y[3] == Y[0];
  const bool loneAtX1 = X[2] == X[1] && Y[2] == Y[0] && X[3] == X[0] && Y[3] == Y[1];
  if (!loneAtX0 && !loneAtX1) return false;
  // Both halves must face the same way, and the fourth corner's values must lie on the
  // first half's planes, so one set of planes serves the whole rectangle.
  auto area = [&](const uint32_t* tri) {
    int64_t x[3] = {}, y[3] = {};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 4; ++k)
        if (&verts[tri[i]] == v[k]) {
          x[i] = X[k];
          y[i] = Y[k];
        }
    return (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  };
  if ((area(first) < 0) != (area(second) < 0)) return false;
  auto onPlane = [](float s0, float s1, float l1, float l2) {
    const float expected = s0 + s1 - l1;
    const float scale = std::max({1.0f, std::fabs(s0), std::fabs(s1), std::fabs(l1)});
    return std::fabs(expected - l2) <= 1e-6f * scale;
  };
  if (!onPlane(v[0]->position.z, v[1]->position.z, v[2]->position.z, v[3]->position.z)) return false;
  for (int k = 0; k < d.pass->varyingCount; ++k)
    if (!onPlane(v[0]->varyings[k], v[1]->varyings[k], v[2]->varyings[k], v[3]->varyings[k])) return false;
  const int64_t rect[4] = {std::min(X[0], X[1]), std::min(Y[0], Y[1]), std::max(X[0], X[1]), std::max(Y[0], Y[1])};
  SetUpTriangle(&verts[first[0]], &verts[first[1]], &verts[first[2]], drawIndex, chunk, rect);
  ++chunk.mergedQuads;
  return true;
}

void Rasterizer::Impl::SetUpChunk(Chunk& chunk) {
  chunk.tris.clear();
  chunk.planes.clear();
  chunk.pairTile.clear();
  chunk.pairTri.clear();
  // Room for what a chunk usually needs (clipping splits a few triangles, most cover one
  // to four tiles), so that a moving scene does not grow these frame after frame.
  const size_t expected = size_t(chunk.triCount) * 2;
  if (chunk.tris.capacity() < expected) {
    chunk.tris.reserve(expected);
    chunk.planes.reserve(expected * size_t(3 * (2 + kMaxVaryings)));
    chunk.pairTile.reserve(expected * 4);
    chunk.pairTri.reserve(expected * 4);
    chunk.tileTris.reserve(expected * 4);
  }
  chunk.mergedQuads = 0;
  const DrawItem& d = draws[size_t(chunk.draw)];
  const VertexOutput* verts = transformed[size_t(chunk.draw)].data();
  const ScreenVertex* placed = screen[size_t(chunk.draw)].data();
  const uint32_t count = uint32_t(d.vertexCount);
  const int end = chunk.firstTri + chunk.triCount;
  for (int t = chunk.firstTri; t < end; ++t) {
    const uint32_t* tri = d.indices + size_t(t) * 3;
    const uint32_t i0 = tri[0], i1 = tri[1], i2 = tri[2];
    if (i0 >= count || i1 >= count || i2 >= count) continue;
    // Quads (sprites, UI, the sides of boxes seen square on) fill as one rectangle.
    if (t + 1 < end) {
      const uint32_t* next = tri + 3;
      if (next[0] < count && next[1] < count && next[2] < count &&
          TrySetUpRect(d, verts, tri, next, uint32_t(chunk.draw), chunk)) {
        ++t;
        continue;
      }
    }
    const VertexOutput *a = &verts[i0], *b = &verts[i1], *c = &verts[i2];
    const ScreenVertex* on[3] = {&placed[i0], &placed[i1], &placed[i2]};
    const unsigned oa = on[0]->outcode, ob = on[1]->outcode, oc = on[2]->outcode;
    if (oa & ob & oc) continue;
    if ((oa | ob | oc) == 0) SetUpTriangle(a, b, c, uint32_t(chunk.draw), chunk, nullptr, on);
    else ClipAndSetUp(a, b, c, oa | ob | oc, uint32_t(chunk.draw), chunk);
  }
  // Counting sort of the (tile, triangle) pairs by tile; triangles stay in order per tile.
  const size_t tiles = size_t(tilesX) * size_t(tilesY);
  chunk.tileStart.assign(tiles + 1, 0);
  for (uint32_t tile : chunk.pairTile) ++chunk.tileStart[tile + 1];
  for (size_t i = 0; i < tiles; ++i) chunk.tileStart[i + 1] += chunk.tileStart[i];
  chunk.tileTris.resize(chunk.pairTri.size());
  chunk.cursor.assign(chunk.tileStart.begin(), chunk.tileStart.end() - 1);
  for (size_t i = 0; i < chunk.pairTri.size(); ++i)
    chunk.tileTris[chunk.cursor[chunk.pairTile[i]]++] = chunk.pairTri[i];
}

void Rasterizer::Impl::ShadeBatch(const Tri& t, const float* pl, Batch& b, bool gathered, bool writeDepth) {
  if (b.count == 0) return;
  const DrawItem& d = draws[t.draw];
  const ShaderPass& pass = *d.pass;
  PixelBuffer& color = *target.color;
  const int width = color.width();
  const int nv = pass.varyingCount;
  const int n = b.count, padded = RoundUpToLanes(n);
  alignas(32) float var[kMaxVaryings][Batch::kCapacity + kLanes];
  alignas(32) float r[Batch::kCapacity + kLanes], g[Batch::kCapacity + kLanes], bl[Batch::kCapacity + kLanes],
      a[Batch::kCapacity + kLanes];
  // Every pixel of a flat triangle gets the same inputs; a pass whose pixels depend only on
  // their own inputs then gives them all the colour of the first one.
  const bool flat = t.flat && pass.keepsAllPixels && !pass.readsPosition;
  const int work = flat ? kLanes : padded;
  // The perspective-correct varyings.
  Interpolate(var[0], std::size(var[0]), pl, nv, t.affine, b.fx, b.fy, work);
  PixelSpan span;
  for (int k = 0; k < nv; ++k) span.varyings[k] = var[k];
  span.x = b.runs[0].x;
  span.y = b.runs[0].y;
  span.count = flat ? 1 : n;
  span.paddedCount = work;
  span.r = r;
  span.g = g;
  span.b = bl;
  span.a = a;
  span.keep = b.keep;
  pass.pixel(d.constants, span);
  if (flat) {
    std::fill_n(r + 1, padded - 1, r[0]);
    std::fill_n(g + 1, padded - 1, g[0]);
    std::fill_n(bl + 1, padded - 1, bl[0]);
    std::fill_n(a + 1, padded - 1, a[0]);
  }

  if (color.isRGBA8()) {
    if (!pass.blend.enabled) {
      PackOpaque(b.color, r, g, bl, a, b.keep, !gathered, padded);
    } else if (pass.blend.isStandardAlpha() && pass.blend.srcAlpha == BlendFactor::One &&
               pass.blend.dstAlpha == BlendFactor::OneMinusSrcAlpha) {
      BlendAlpha(b.color, r, g, bl, a, b.keep, padded);
    } else {
      for (int i = 0; i < n; ++i)
        if (b.keep[i]) b.color[i] = PackRGBA8(Blend(pass.blend, Color(r[i], g[i], bl[i], a[i]), UnpackRGBA8(b.color[i])));
    }
    // The runs lie inside this tile: writing back the pixels left alone is harmless.
    for (int k = 0; k < b.runCount; ++k) {
      const Batch::Run& run = b.runs[k];
      std::memcpy(color.rgba8() + size_t(run.y) * size_t(width) + size_t(run.x), b.color + run.at,
                  sizeof(uint32_t) * size_t(run.count));
    }
  } else {
    for (int k = 0; k < b.runCount; ++k) {
      const Batch::Run& run = b.runs[k];
      const size_t base = size_t(run.y) * size_t(width) + size_t(run.x);
      for (int i = 0; i < run.count; ++i) {
        const int j = run.at + i;
        if (!b.keep[j]) continue;
        Color src(r[j], g[j], bl[j], a[j]);
        if (pass.blend.enabled) src = Blend(pass.blend, src, color.Read(base + size_t(i)));
        color.Write(base + size_t(i), src);
      }
    }
  }
  if (writeDepth) {
    float* depth = target.depth->data();
    for (int k = 0; k < b.runCount; ++k) {
      const Batch::Run& run = b.runs[k];
      StoreDepth(depth + size_t(run.y) * size_t(width) + size_t(run.x), b.z + run.at, b.keep + run.at, run.count);
    }
  }
  b.count = 0;
  b.runCount = 0;
}

void Rasterizer::Impl::FillTriangle(const Tri& t, const float* pl, TileWork& w) {
  const int tx0 = w.x0, ty0 = w.y0, tx1 = w.x1, ty1 = w.y1;
  TileDepth& tileDepth = w.depth;
  const ShaderPass& pass = *draws[t.draw].pass;
  PixelBuffer& color = *target.color;
  float* depth = target.depth ? target.depth->data() : nullptr;
  const int width = color.width();
  bool testDepth = depth && pass.depthTest != CompareFunction::Always;
  const bool writeDepth = depth && pass.depthWrite;
  if (testDepth && tileDepth.NonePass(pass.depthTest, t)) return;
  if (testDepth && tileDepth.AllPass(pass.depthTest, t)) testDepth = false;
  if (writeDepth) tileDepth.Wrote(t);
  const bool rgba8 = color.isRGBA8();
  // A pass that reads the pixel position gets each row as its own span.
  const int rowsPerBatch = pass.readsPosition ? 1 : Batch::kCapacity / kTile;

  const int x0 = std::max(t.minX, tx0), x1 = std::min(t.maxX, tx1 - 1);
  const int y0 = std::max(t.minY, ty0), y1 = std::min(t.maxY, ty1 - 1);
  if (x0 > x1 || y0 > y1) return;

  Batch b;
  int rowsInBatch = 0;
  RowWalker rows(t, y0);
  for (int py = y0; py <= y1; ++py) {
    int first, last;
    if (!rows.Next(x0, x1, first, last)) continue;
    const int count = last - first + 1;
    const int at = b.count;
    const float fy = float(py - t.refY);
    if (testDepth || writeDepth) {
      const int kept = DepthSpan(testDepth ? pass.depthTest : CompareFunction::Always, pl[0] + pl[2] * fy, pl[1],
                                 float(first - t.refX), depth + size_t(py) * size_t(width) + size_t(first), nullptr,
                                 nullptr, 0, b.keep + at, b.z + at, count);
      if (kept == 0) continue;
    } else {
      std::memset(b.keep + at, 1, size_t(RoundUpToLanes(count)));
    }
    RunOffsets(b.fx + at, b.fy + at, float(first - t.refX), fy, RoundUpToLanes(count));
    if (rgba8)
      std::memcpy(b.color + at, color.rgba8() + size_t(py) * size_t(width) + size_t(first),
                  sizeof(uint32_t) * size_t(count));
    b.runs[b.runCount++] = {py, first, count, at};
    b.count += count;
    if (++rowsInBatch == rowsPerBatch) {
      ShadeBatch(t, pl, b, true, writeDepth);
      rowsInBatch = 0;
    }
  }
  ShadeBatch(t, pl, b, true, writeDepth);
}

bool Rasterizer::Impl::Deferrable(const Tri& t) const {
  const ShaderPass& pass = *draws[t.draw].pass;
  return pass.keepsAllPixels && !pass.blend.enabled && target.color->isRGBA8();
}

namespace {
// Whether the triangle covers every pixel of the tile's drawn part: its box does, and for a
// triangle the part's corner pixels lie inside all three edges.
bool CoversPart(const Tri& t, int x0, int y0, int x1, int y1) {
  if (t.minX > x0 || t.maxX < x1 - 1 || t.minY > y0 || t.maxY < y1 - 1) return false;
  if (t.rect) return true;
  for (int corner = 0; corner < 4; ++corner) {
    const int64_t X = int64_t(corner & 1 ? x1 - 1 : x0) * kSub + kHalfSub;
    const int64_t Y = int64_t(corner & 2 ? y1 - 1 : y0) * kSub + kHalfSub;
    for (int e = 0; e < 3; ++e)
      if (t.A[e] * X + t.B[e] * Y + t.C[e] < 0) return false;
  }
  return true;
}
}  // namespace

void Rasterizer::Impl::ClearColor(TileWork& w) {
  if (!w.colorClearDue) return;
  w.colorClearDue = false;
  PixelBuffer& color = *target.color;
  const size_t width = size_t(color.width());
  if (color.isRGBA8()) {
    const uint32_t v = PackRGBA8(clearValue);
    for (int y = w.cy0; y < w.cy1; ++y) std::fill_n(color.rgba8() + size_t(y) * width + size_t(w.cx0), w.cx1 - w.cx0, v);
  } else {
    for (int y = w.cy0; y < w.cy1; ++y)
      for (int x = w.cx0; x < w.cx1; ++x) color.Write(size_t(y) * width + size_t(x), clearValue);
  }
}

void Rasterizer::Impl::ClearDepth(TileWork& w) {
  if (!w.depthClearDue) return;
  w.depthClearDue = false;
  float* depth = target.depth->data();
  const size_t width = size_t(target.color->width());
  for (int y = w.cy0; y < w.cy1; ++y) std::fill_n(depth + size_t(y) * width + size_t(w.cx0), w.cx1 - w.cx0, 1.0f);
}

void Rasterizer::Impl::DeferTriangle(const Tri& t, const float* pl, TileWork& w) {
  TileScratch& s = *w.scratch;
  TileDepth& tileDepth = w.depth;
  const ShaderPass& pass = *draws[t.draw].pass;
  float* depth = target.depth ? target.depth->data() : nullptr;
  const int width = target.color->width();
  bool testDepth = depth && pass.depthTest != CompareFunction::Always;
  const bool writeDepth = depth && pass.depthWrite;
  if (testDepth && tileDepth.NonePass(pass.depthTest, t)) return;
  if (testDepth && tileDepth.AllPass(pass.depthTest, t)) testDepth = false;
  if (writeDepth) tileDepth.Wrote(t);

  const int x0 = std::max(t.minX, w.x0), x1 = std::min(t.maxX, w.x1 - 1);
  const int y0 = std::max(t.minY, w.y0), y1 = std::min(t.maxY, w.y1 - 1);
  if (x0 > x1 || y0 > y1) return;
  if (!testDepth && CoversPart(t, w.cx0, w.cy0, w.cx1, w.cy1)) {
    // Every pixel is this triangle's now: what waits is hidden, and its depth takes the
    // place of the clear.
    uint32_t* owner = s.owner.data();
    for (size_t i = 0; i < s.groupCount; ++i) {
      const int row = s.groups[i] / kGroupsPerRow, g = s.groups[i] % kGroupsPerRow;
      std::memset(owner + size_t(row) * kOwnerStride + size_t(g * kLanes), 0, sizeof(uint32_t) * kLanes);
    }
    s.pending.clear();
    s.groupCount = 0;
    if (writeDepth) {
      w.depthClearDue = false;
      WriteDepthPlane(t, pl, w.cx0, w.cx1 - 1, w.cy0, w.cy1 - 1, w.x0, w.x1, depth, size_t(width));
      tileDepth = {t.zMin, t.zMax, true};
    }
    const int g0 = (w.cx0 - w.x0) / kLanes, g1 = (w.cx1 - 1 - w.x0) / kLanes;
    for (int y = w.cy0; y < w.cy1; ++y)
      for (int g = g0; g <= g1; ++g) s.groups[s.groupCount++] = uint16_t((y - w.y0) * kGroupsPerRow + g);
    s.base = {&t, pl, 0, uint32_t(s.groupCount)};
    s.hasBase = true;
    return;
  }
  if (testDepth || writeDepth) ClearDepth(w);
  const uint32_t id = uint32_t(s.pending.size() + 1);
  const size_t first = s.groupCount;
  const size_t most = size_t(y1 - y0 + 1) * size_t((x1 - w.x0) / kLanes - (x0 - w.x0) / kLanes + 1);
  if (s.groups.size() < first + most) s.groups.resize(std::max(first + most, s.groups.size() * 2));
  DeferJob job;
  job.tri = &t;
  job.planes = pl;
  job.x0 = x0;
  job.x1 = x1;
  job.y0 = y0;
  job.y1 = y1;
  job.tx0 = w.x0;
  job.ty0 = w.y0;
  job.tileRight = w.x1;
  job.depth = depth;
  job.width = size_t(width);
  job.compare = testDepth ? pass.depthTest : CompareFunction::Always;
  job.write = writeDepth;
  job.owner = s.owner.data();
  job.ownerStride = kOwnerStride;
  job.id = id;
  job.out = s.groups.data() + first;
  const int n = DeferGroups(job);
  if (n == 0) return;
  s.groupCount += size_t(n);
  s.pending.push_back({&t, pl, uint32_t(first), uint32_t(n)});
}

void Rasterizer::Impl::ShadePacked(const DrawItem& d, PackedBatch& b) {
  if (b.entryCount == 0) {
    b.count = 0;
    b.segmentCount = 0;
    return;
  }
  const ShaderPass& pass = *d.pass;
  const int nv = pass.varyingCount;
  {
    // Partly written groups are read back at the end: have them near while the batch is shaded.
    const uint32_t* color = target.color->rgba8() + size_t(b.entryY) * size_t(target.color->width()) + size_t(b.entryX);
    const size_t width = size_t(target.color->width());
    const PackedBatch::Entry* entries = b.entries;
    for (int e = 0, n = b.entryCount; e < n; ++e)
      __builtin_prefetch(color + size_t(entries[e].group / kGroupsPerRow) * width +
                         size_t(entries[e].group % kGroupsPerRow) * kLanes);
  }
  // 1/w and the perspective-correct varyings, each segment from its own triangle's
  // planes; a segment's last group may spill into the next one's, which comes after.
  for (int k = 0; k < b.segmentCount; ++k) {
    const PackedBatch::Segment& seg = b.segments[k];
    const int start = seg.start, n = RoundUpToLanes((k + 1 < b.segmentCount ? b.segments[k + 1].start : b.count) - start);
    Interpolate(b.var[0] + start, std::size(b.var[0]), seg.planes, nv, seg.tri->affine, b.fx + start, b.fy + start, n);
  }
  ShadePackedPixels(d, b, b.count, 0);
  b.count = 0;
  b.entryCount = 0;
  b.segmentCount = 0;
}

void Rasterizer::Impl::ShadePackedPixels(const DrawItem& d, PackedBatch& b, int count, int offset) {
  const ShaderPass& pass = *d.pass;
  const int padded = RoundUpToLanes(count);
  PixelSpan span;
  for (int k = 0; k < pass.varyingCount; ++k) span.varyings[k] = b.var[k] + offset;
  span.x = b.entryX + (b.entries[0].group % kGroupsPerRow) * kLanes + __builtin_ctz(b.entries[0].bits);
  span.y = b.entryY + b.entries[0].group / kGroupsPerRow;
  span.count = count;
  span.paddedCount = padded;
  span.r = b.r;
  span.g = b.g;
  span.b = b.b;
  span.a = b.a;
  span.keep = b.keep;
  pass.pixel(d.constants, span);
  PackOpaque(b.color, b.r, b.g, b.b, b.a, b.keep, true, padded);
  ScatterGroups(b, target.color->rgba8(), size_t(target.color->width()), b.entryX, b.entryY, b.entryRight);
}

void Rasterizer::Impl::ShadeOwned(const TileScratch::Pending& pending, uint32_t id, const TileWork& w,
                                  const DrawItem*& batchDraw) {
  TileScratch& s = *w.scratch;
  PackedBatch& b = *s.batch;
  const Tri& t = *pending.tri;
  const DrawItem& d = draws[t.draw];
  const ShaderPass& pass = *d.pass;
  const uint16_t* groups = s.groups.data() + pending.firstGroup;
  const int count = int(pending.groupCount);
  const uint32_t* owner = s.owner.data();
  const int tx0 = w.x0, ty0 = w.y0, cx0 = w.cx0, cx1 = w.cx1;
  // Pixels of one draw share a batch, whichever of its triangles they belong to.
  if (batchDraw != &d) {
    if (batchDraw) ShadePacked(*batchDraw, b);
    batchDraw = &d;
  }
  if (t.flat || pass.readsPosition) {
    ShadePacked(d, b);
    for (int i = 0; i < count; ++i) {
      b.segments[0] = {&t, pending.planes, 0};
      b.segmentCount = 1;
      GatherGroups(t, owner, kOwnerStride, id, groups, i, i + 1, tx0, ty0, cx0, cx1, b);
      if (b.entryCount == 0) continue;
      if (!pass.readsPosition) {
        // Every pixel gets the same inputs: shade the first group, then fill with its colour.
        ShadePacked(d, b);
        FillOwned(owner, kOwnerStride, id, groups + i + 1, count - i - 1, cx0, cx1, b.color[0],
                  target.color->rgba8(), size_t(target.color->width()), tx0, ty0, w.x1);
        return;
      }
      // One run of neighbouring pixels of a row per call, each span with its own position.
      Interpolate(b.var[0], std::size(b.var[0]), pending.planes, pass.varyingCount, t.affine, b.fx, b.fy,
                  RoundUpToLanes(b.count));
      const PackedBatch::Entry whole = b.entries[0];
      for (unsigned bits = whole.bits; bits;) {
        const int start = __builtin_ctz(bits);
        const int run = __builtin_ctz(~(bits >> start));
        const unsigned runBits = ((1u << run) - 1u) << start;
        bits &= ~runBits;
        b.entries[0] = {whole.group, uint16_t(runBits), 0};
        b.entryCount = 1;
        // The run's varyings sit among the group's packed ones, after the lanes before it.
        ShadePackedPixels(d, b, run, __builtin_popcount(whole.bits & ((1u << start) - 1u)));
      }
      b.count = 0;
      b.entryCount = 0;
      b.segmentCount = 0;
    }
    return;
  }
  for (int i = 0; i < count;) {
    if (b.segmentCount == 0 || b.segments[b.segmentCount - 1].tri != &t)
      b.segments[b.segmentCount++] = {&t, pending.planes, b.count};
    i = GatherGroups(t, owner, kOwnerStride, id, groups, i, count, tx0, ty0, cx0, cx1, b);
    if (b.segments[b.segmentCount - 1].start == b.count) --b.segmentCount;
    if (i < count) ShadePacked(d, b);
  }
}

void Rasterizer::Impl::ShadePending(TileWork& w) {
  TileScratch& s = *w.scratch;
  if (s.pending.empty() && !s.hasBase) return;
  // With a covering triangle every pixel is written; otherwise those nobody marked keep
  // the clear.
  if (s.hasBase) w.colorClearDue = false;
  else ClearColor(w);
  PackedBatch& b = *s.batch;
  b.entryX = w.x0;
  b.entryY = w.y0;
  b.entryRight = w.x1;
  const DrawItem* batchDraw = nullptr;
  if (s.hasBase) ShadeOwned(s.base, 0, w, batchDraw);
  for (size_t p = 0; p < s.pending.size(); ++p) ShadeOwned(s.pending[p], uint32_t(p + 1), w, batchDraw);
  if (batchDraw) ShadePacked(*batchDraw, b);
  // Every marked pixel lies in a group the triangle that marked it recorded.
  uint32_t* owner = s.owner.data();
  for (size_t i = s.hasBase ? s.base.groupCount : 0; i < s.groupCount; ++i) {
    const int row = s.groups[i] / kGroupsPerRow, g = s.groups[i] % kGroupsPerRow;
    std::memset(owner + size_t(row) * kOwnerStride + size_t(g * kLanes), 0, sizeof(uint32_t) * kLanes);
  }
  s.pending.clear();
  s.groupCount = 0;
  s.hasBase = false;
}

void Rasterizer::Impl::PrefetchTile(int tile) const {
  // Without triangles a tile is at most cleared: nothing there is read.
  if (tileCost[size_t(tile)] == 0) return;
  // A tile's rows are short runs far apart, which the hardware does not fetch ahead.
  const int tx = tile % tilesX, ty = tile / tilesX;
  const int x0 = target.x0 + tx * kTile, y0 = target.y0 + ty * kTile;
  const int x1 = std::min(x0 + kTile, target.x1), y1 = std::min(y0 + kTile, target.y1);
  const size_t width = size_t(target.color->width());
  const uint32_t* color = target.color->isRGBA8() ? target.color->rgba8() : nullptr;
  const float* depth = target.depth ? target.depth->data() : nullptr;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1 + 15; x += 16) {
      const size_t at = size_t(y) * width + size_t(std::min(x, x1 - 1));
      if (color) __builtin_prefetch(color + at, 1, 2);
      if (depth) __builtin_prefetch(depth + at, 1, 2);
    }
  // And where each chunk's triangles for it start: one entry per chunk, each far from the next.
  for (int c = 0; c < chunkCount; ++c) __builtin_prefetch(chunks[size_t(c)].tileStart.data() + tile);
}

void Rasterizer::Impl::FillTile(int tile, int slot) {
  TileWork w;
  const int tx = tile % tilesX, ty = tile / tilesX;
  w.x0 = target.x0 + tx * kTile;
  w.y0 = target.y0 + ty * kTile;
  w.x1 = std::min(w.x0 + kTile, target.x1);
  w.y1 = std::min(w.y0 + kTile, target.y1);
  // Clears stay inside the target's scissor; triangles were trimmed to it in set-up.
  w.cx0 = target.scissor ? std::max(w.x0, target.scissorX0) : w.x0;
  w.cx1 = target.scissor ? std::min(w.x1, target.scissorX1) : w.x1;
  w.cy0 = target.scissor ? std::max(w.y0, target.scissorY0) : w.y0;
  w.cy1 = target.scissor ? std::min(w.y1, target.scissorY1) : w.y1;
  if (w.cx0 >= w.cx1 || w.cy0 >= w.cy1) return;
  // The clears wait for the first draw that needs them: one that covers the whole tile
  // takes their place.
  w.colorClearDue = clearColor;
  if (target.depth) {
    if (clearDepth) {
      w.depthClearDue = true;
      w.depth.known = true;
    } else {
      // The tile's range as it stands; NaN leaves it unknown.
      const float* depth = target.depth->data();
      const size_t width = size_t(target.color->width());
      float lo = INFINITY, hi = -INFINITY;
      bool finite = true;
      for (int y = w.cy0; y < w.cy1; ++y)
        for (const float *d = depth + size_t(y) * width + size_t(w.cx0), *e = d + (w.cx1 - w.cx0); d < e; ++d) {
          lo = std::min(lo, *d);
          hi = std::max(hi, *d);
          finite = finite && !std::isnan(*d);
        }
      w.depth = {lo, hi, finite};
    }
  }
  w.scratch = &scratch[size_t(slot)];
  // Each chunk's first triangle index for this tile, fetched all at once rather than one
  // chunk after another (a tile without triangles skips the chunks altogether).
  const int chunksToWalk = tileCost[size_t(tile)] == 0 ? 0 : chunkCount;
  for (int c = 0; c < chunksToWalk; ++c) {
    const Chunk& chunk = chunks[size_t(c)];
    const uint32_t first = chunk.tileStart[size_t(tile)];
    if (first < chunk.tileStart[size_t(tile) + 1]) __builtin_prefetch(chunk.tileTris.data() + first);
  }
  // Opaque triangles whose pixel functions keep every pixel are shaded once the tile's
  // depth is known, only where they stay visible; anything else shades the waiting ones
  // first, so the order of writes to each pixel is kept.
  for (int c = 0; c < chunksToWalk; ++c) {
    const Chunk& chunk = chunks[size_t(c)];
    const uint32_t end = chunk.tileStart[size_t(tile) + 1];
    for (uint32_t k = chunk.tileStart[size_t(tile)]; k < end; ++k) {
      const Tri& t = chunk.tris[chunk.tileTris[k]];
      // The triangles were set up a while ago, maybe on another thread: fetch the next one early.
      if (k + 1 < end) {
        const Tri& next = chunk.tris[chunk.tileTris[k + 1]];
        __builtin_prefetch(&next);
        __builtin_prefetch(reinterpret_cast<const char*>(&next) + 64);
        __builtin_prefetch(chunk.planes.data() + next.plane);
      }
      if (Deferrable(t)) {
        DeferTriangle(t, chunk.planes.data() + t.plane, w);
        continue;
      }
      ShadePending(w);
      ClearColor(w);
      ClearDepth(w);
      FillTriangle(t, chunk.planes.data() + t.plane, w);
    }
  }
  ShadePending(w);
  ClearColor(w);
  ClearDepth(w);
}

void Rasterizer::Flush() {
  Impl& m = *impl_;
  stats_ = {};
  if (!m.target.color || m.target.x1 <= m.target.x0 || m.target.y1 <= m.target.y0) {
    m.draws.clear();
    return;
  }
  RasterWorkers& workers = RasterWorkers::Instance();
  m.tilesX = (m.target.x1 - m.target.x0 + kTile - 1) / kTile;
  m.tilesY = (m.target.y1 - m.target.y0 + kTile - 1) / kTile;
  stats_.draws = int(m.draws.size());

  // Vertices.
  std::vector<Impl::Range>& batches = m.batches;
  batches.clear();
  if (m.transformed.size() < m.draws.size()) m.transformed.resize(m.draws.size());
  if (m.screen.size() < m.draws.size()) m.screen.resize(m.draws.size());
  m.culled.resize(m.draws.size());
  for (size_t i = 0; i < m.draws.size(); ++i) {
    const DrawItem& d = m.draws[i];
    m.culled[i] = d.pass->placesByModelViewProjection && Impl::OutsideView(d);
    if (m.culled[i]) continue;
    m.transformed[i].resize(size_t(m.draws[i].vertexCount));
    m.screen[i].resize(size_t(m.draws[i].vertexCount));
    for (int b = 0; b < m.draws[i].vertexCount; b += kVertexBatch)
      batches.push_back({int(i), b, std::min(b + kVertexBatch, m.draws[i].vertexCount)});
  }
  // Small batches of work run on this thread: waking the workers costs more than they save.
  int vertices = 0;
  for (const Impl::Range& r : batches) vertices += r.end - r.begin;
  auto transform = [&](int i, int) {
    m.TransformVertices(batches[size_t(i)].draw, batches[size_t(i)].begin, batches[size_t(i)].end);
  };
  if (vertices < kInlineVertices)
    for (int i = 0; i < int(batches.size()); ++i) transform(i, 0);
  else
    workers.ParallelFor(int(batches.size()), transform);

  // Triangles, in chunks that keep the submission order.
  m.chunkCount = 0;
  for (size_t i = 0; i < m.draws.size(); ++i) {
    const int tris = m.draws[i].indexCount / 3;
    stats_.trianglesIn += tris;
    if (m.culled[i]) continue;
    for (int t = 0; t < tris; t += kChunkTriangles) {
      if (size_t(m.chunkCount) >= m.chunks.size()) m.chunks.emplace_back();
      Chunk& c = m.chunks[size_t(m.chunkCount++)];
      c.draw = int(i);
      c.firstTri = t;
      c.triCount = std::min(kChunkTriangles, tris - t);
    }
  }
  if (stats_.trianglesIn < kInlineTriangles)
    for (int i = 0; i < m.chunkCount; ++i) m.SetUpChunk(m.chunks[size_t(i)]);
  else
    workers.ParallelFor(m.chunkCount, [&](int i, int) { m.SetUpChunk(m.chunks[size_t(i)]); });
  for (int i = 0; i < m.chunkCount; ++i) {
    stats_.trianglesSetUp += int(m.chunks[size_t(i)].tris.size()) + m.chunks[size_t(i)].mergedQuads;
    stats_.rectangles += m.chunks[size_t(i)].mergedQuads;
  }

  // Tiles.
  if (m.scratch.size() < size_t(workers.threadCount())) m.scratch.resize(size_t(workers.threadCount()));
  for (Impl::TileScratch& s : m.scratch) {
    s.owner.resize(size_t(kTile) * Impl::kOwnerStride);
    s.pending.reserve(1024);
    if (s.groups.size() < 16384) s.groups.resize(16384);
    if (!s.batch) {
      s.batch = std::make_unique<PackedBatch>();
      std::memset(s.batch->keep, 1, sizeof(s.batch->keep));
    }
  }
  const int tiles = m.tilesX * m.tilesY;
  m.tileCost.assign(size_t(tiles), 0);
  for (int c = 0; c < m.chunkCount; ++c) {
    const std::vector<uint32_t>& start = m.chunks[size_t(c)].tileStart;
    for (int t = 0; t < tiles; ++t) m.tileCost[size_t(t)] += start[size_t(t) + 1] - start[size_t(t)];
  }
  m.tileOrder.resize(size_t(tiles));
  for (int t = 0; t < tiles; ++t) m.tileOrder[size_t(t)] = uint32_t(t);
  std::sort(m.tileOrder.begin(), m.tileOrder.end(), [&](uint32_t a, uint32_t b) {
    return m.tileCost[a] != m.tileCost[b] ? m.tileCost[a] > m.tileCost[b] : a < b;
  });
  // Alone, the thread fills the tiles in order: the next one's memory is on the way while
  // this one is filled. With workers the next tile most likely goes to another one, whose
  // lines this one would only take from it: each asks for its own tile's as it starts.
  const bool alone = workers.threadCount() == 1;
  if (tiles > 0 && alone) m.PrefetchTile(int(m.tileOrder[0]));
  workers.ParallelFor(tiles, [&](int i, int slot) {
    if (!alone) m.PrefetchTile(int(m.tileOrder[size_t(i)]));
    else if (i + 1 < tiles) m.PrefetchTile(int(m.tileOrder[size_t(i) + 1]));
    m.FillTile(int(m.tileOrder[size_t(i)]), slot);
  });
  m.draws.clear();
}

}  // namespace eng
