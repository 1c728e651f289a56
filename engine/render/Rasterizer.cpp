// The fill loops are the frame's hottest code; let the compiler vectorise them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
// is drawn in. Scratch arrays are filled in whole groups: n is a multiple of the group size.
TOYS_SPAN_CLONES void PlaneTimes(float* out, const float* q, const float* fx, const float* fy, const float* ws, int n) {
  const F8 ref = Splat(q[0]), ddx = Splat(q[1]), ddy = Splat(q[2]);
  for (int i = 0; i < n; i += kLanes)
    Store(out + i, ((ref + ddy * Load<F8>(fy + i)) + ddx * Load<F8>(fx + i)) * Load<F8>(ws + i));
}

TOYS_SPAN_CLONES void Reciprocals(float* out, const float* q, const float* fx, const float* fy, int n) {
  const F8 ref = Splat(q[0]), ddx = Splat(q[1]), ddy = Splat(q[2]), one = Splat(1.0f);
  for (int i = 0; i < n; i += kLanes) Store(out + i, one / ((ref + ddy * Load<F8>(fy + i)) + ddx * Load<F8>(fx + i)));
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

// The covered pixels of row py within [x0, x1]; false when there are none.
TOYS_SIMD_INLINE bool CoveredRow(const Tri& t, int py, int x0, int x1, int& first, int& last) {
  if (t.rect) {
    first = x0;
    last = x1;
    return true;
  }
  // A·(16·px + 8) + K >= 0 per edge, solved for px. The quotients of these integers (all
  // far below 2^53) are exact enough in doubles that ceil and floor never slip.
  // Quotients are clamped to the span before rounding, which rounding commutes with.
  const int64_t Y = int64_t(py) * kSub + kHalfSub;
  const double lowest = double(x0) - 1.0, highest = double(x1) + 1.0;
  int lo = x0, hi = x1;
  for (int e = 0; e < 3; ++e) {
    const int64_t A = t.A[e], K = t.B[e] * Y + t.C[e];
    if (A > 0) {
      const double q = std::clamp(double(-K - kHalfSub * A) / double(kSub * A), lowest, highest);
      int c = int(q);
      c += double(c) < q;  // ceil
      lo = std::max(lo, c);
    } else if (A < 0) {
      const double q = std::clamp(double(K + kHalfSub * A) / double(-kSub * A), lowest, highest);
      int f = int(q);
      f -= double(f) > q;  // floor
      hi = std::min(hi, f);
    } else if (K < 0) {
      return false;
    }
  }
  if (lo > hi) return false;
  first = lo;
  last = hi;
  return true;
}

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

// One covered run of a row of a waiting triangle, relative to its tile.
struct RowRange {
  int16_t y, first, last;
};

// The depth pass of one triangle over its rows in a tile, in one call: each covered row is
// tested (unless `test` is off) and written (with `write`), the passing pixels are marked
// in the owner rows (kTile + kLanes apart), and the rows with any passing pixel go to
// `rows`. Returns how many rows it wrote there.
TOYS_SPAN_CLONES int DeferRows(const Tri& t, const float* pl, int x0, int x1, int y0, int y1, int tx0, int ty0,
                               float* depth, size_t width, CompareFunction f, bool test, bool write, uint32_t* owner,
                               size_t ownerStride, uint32_t id, RowRange* rows) {
  int n = 0;
  const CompareFunction compare = test ? f : CompareFunction::Always;
  for (int py = y0; py <= y1; ++py) {
    int first, last;
    if (!CoveredRow(t, py, x0, x1, first, last)) continue;
    const int count = last - first + 1;
    uint32_t* o = owner + size_t(py - ty0) * ownerStride + size_t(first - tx0);
    if (!test && !write) {
      const U8 ids = U8{} + id;
      for (int i = 0; i < count; i += kLanes) Store(o + i, Select(LiveLanes(count - i), ids, Load<U8>(o + i)));
    } else {
      float* drow = depth + size_t(py) * width + size_t(first);
      if (DepthRow(compare, pl[0] + pl[2] * float(py - t.refY), pl[1], float(first - t.refX), drow,
                   write ? drow : nullptr, o, id, nullptr, nullptr, count) == 0)
        continue;
    }
    rows[n++] = {int16_t(py - ty0), int16_t(first - tx0), int16_t(last - tx0)};
  }
  return n;
}

// Bit x of the result is set where owner[x] == id, for x < n <= 64.
TOYS_SPAN_CLONES uint64_t OwnedBits(const uint32_t* owner, uint32_t id, int n) {
  uint64_t bits = 0;
  for (int i = 0; i < n; i += kLanes) {
    const B8 b = MaskBytes(I8(Load<U8>(owner + i) == U8{} + id) & LiveLanes(n - i));
    uint64_t bytes;
    std::memcpy(&bytes, &b, 8);
    // Gathers the low bit of each byte into the top byte.
    bits |= ((bytes * 0x0102040810204080ull) >> 56) << i;
  }
  return bits;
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
  // `pending`, 0 for none) while opaque shading waits for the tile's depth, and the rows
  // each waiting triangle covered.
  struct TileScratch {
    std::vector<uint32_t> owner;  // kTile rows of kTile + kLanes
    using Row = RowRange;
    struct Pending {
      const Tri* tri;
      const float* planes;
      uint32_t firstRow, rowCount;
    };
    std::vector<Pending> pending;
    std::vector<Row> rows;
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

  void FillTile(int tile, int slot);
  // The covered pixels of row py within [x0, x1]; false when there are none.
  static bool RowSpan(const Tri& t, int py, int x0, int x1, int& first, int& last);
  void FillTriangle(const Tri& t, const float* planes, int tx0, int ty0, int tx1, int ty1, TileDepth& tileDepth);
  // Depth only; the pixels that pass are marked in the owner buffer for ShadePending.
  void DeferTriangle(const Tri& t, const float* planes, int tx0, int ty0, int tx1, int ty1, TileScratch& s,
                     TileDepth& tileDepth);
  void ShadePending(int tx0, int ty0, TileScratch& s);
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

bool Rasterizer::Impl::RowSpan(const Tri& t, int py, int x0, int x1, int& first, int& last) {
  return CoveredRow(t, py, x0, x1, first, last);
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
      a[Batch::kCapacity + kLanes], ws[Batch::kCapacity + kLanes];
  // Every pixel of a flat triangle gets the same inputs; a pass whose pixels depend only on
  // their own inputs then gives them all the colour of the first one.
  const bool flat = t.flat && pass.keepsAllPixels && !pass.readsPosition;
  const int work = flat ? kLanes : padded;
  // 1/w and the perspective-correct varyings.
  if (t.affine) std::fill_n(ws, work, 1.0f / (pl[3] + pl[5] * b.fy[0]));
  else Reciprocals(ws, pl + 3, b.fx, b.fy, work);
  PixelSpan span;
  for (int k = 0; k < nv; ++k) {
    PlaneTimes(var[k], pl + 6 + k * 3, b.fx, b.fy, ws, work);
    span.varyings[k] = var[k];
  }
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

void Rasterizer::Impl::FillTriangle(const Tri& t, const float* pl, int tx0, int ty0, int tx1, int ty1,
                                    TileDepth& tileDepth) {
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
  for (int py = y0; py <= y1; ++py) {
    int first, last;
    if (!RowSpan(t, py, x0, x1, first, last)) continue;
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

void Rasterizer::Impl::DeferTriangle(const Tri& t, const float* pl, int tx0, int ty0, int tx1, int ty1,
                                     TileScratch& s, TileDepth& tileDepth) {
  const ShaderPass& pass = *draws[t.draw].pass;
  float* depth = target.depth ? target.depth->data() : nullptr;
  const int width = target.color->width();
  bool testDepth = depth && pass.depthTest != CompareFunction::Always;
  const bool writeDepth = depth && pass.depthWrite;
  if (testDepth && tileDepth.NonePass(pass.depthTest, t)) return;
  if (testDepth && tileDepth.AllPass(pass.depthTest, t)) testDepth = false;
  if (writeDepth) tileDepth.Wrote(t);

  const int x0 = std::max(t.minX, tx0), x1 = std::min(t.maxX, tx1 - 1);
  const int y0 = std::max(t.minY, ty0), y1 = std::min(t.maxY, ty1 - 1);
  if (x0 > x1 || y0 > y1) return;
  const uint32_t id = uint32_t(s.pending.size() + 1);
  const size_t firstRow = s.rows.size();
  s.rows.resize(firstRow + size_t(y1 - y0 + 1));
  const int rows = DeferRows(t, pl, x0, x1, y0, y1, tx0, ty0, depth, size_t(width), pass.depthTest, testDepth,
                             writeDepth, s.owner.data(), kOwnerStride, id, s.rows.data() + firstRow);
  s.rows.resize(firstRow + size_t(rows));
  if (rows > 0) s.pending.push_back({&t, pl, uint32_t(firstRow), uint32_t(rows)});
}

void Rasterizer::Impl::ShadePending(int tx0, int ty0, TileScratch& s) {
  if (s.pending.empty()) return;
  Batch b;
  for (size_t p = 0; p < s.pending.size(); ++p) {
    const TileScratch::Pending& pending = s.pending[p];
    const Tri& t = *pending.tri;
    const uint32_t id = uint32_t(p + 1);
    for (uint32_t k = 0; k < pending.rowCount; ++k) {
      const TileScratch::Row& row = s.rows[pending.firstRow + k];
      uint32_t* owner = s.owner.data() + size_t(row.y) * kOwnerStride;
      const int py = ty0 + row.y;
      uint64_t bits = OwnedBits(owner + row.first, id, row.last - row.first + 1);
      while (bits) {
        const int start = __builtin_ctzll(bits);
        const uint64_t rest = ~(bits >> start);
        const int count = rest ? __builtin_ctzll(rest) : 64 - start;
        bits = count + start >= 64 ? 0 : bits & (~0ull << (start + count));
        const int x = row.first + start;
        if (b.count + count > Batch::kCapacity) ShadeBatch(t, pending.planes, b, false, false);
        const int at = b.count;
        RunOffsets(b.fx + at, b.fy + at, float(tx0 + x - t.refX), float(py - t.refY), RoundUpToLanes(count));
        std::memset(b.keep + at, 1, size_t(RoundUpToLanes(count)));
        b.runs[b.runCount++] = {py, tx0 + x, count, at};
        b.count += count;
        if (draws[t.draw].pass->readsPosition) ShadeBatch(t, pending.planes, b, false, false);
      }
    }
    ShadeBatch(t, pending.planes, b, false, false);
  }
  // Every marked pixel lies in the rows of the triangle that marked it.
  for (const TileScratch::Row& row : s.rows) {
    uint32_t* owner = s.owner.data() + size_t(row.y) * kOwnerStride;
    std::fill(owner + row.first, owner + row.last + 1, 0u);
  }
  s.pending.clear();
  s.rows.clear();
}

void Rasterizer::Impl::FillTile(int tile, int slot) {
  const int tx = tile % tilesX, ty = tile / tilesX;
  const int x0 = target.x0 + tx * kTile, y0 = target.y0 + ty * kTile;
  const int x1 = std::min(x0 + kTile, target.x1), y1 = std::min(y0 + kTile, target.y1);
  PixelBuffer& color = *target.color;
  const int width = color.width();
  // Clears stay inside the target's scissor; triangles were trimmed to it in set-up.
  const int cx0 = target.scissor ? std::max(x0, target.scissorX0) : x0;
  const int cx1 = target.scissor ? std::min(x1, target.scissorX1) : x1;
  const int cy0 = target.scissor ? std::max(y0, target.scissorY0) : y0;
  const int cy1 = target.scissor ? std::min(y1, target.scissorY1) : y1;
  if (cx0 >= cx1 || cy0 >= cy1) return;
  if (clearColor) {
    if (color.isRGBA8()) {
      const uint32_t v = PackRGBA8(clearValue);
      for (int y = cy0; y < cy1; ++y) std::fill_n(color.rgba8() + size_t(y) * size_t(width) + size_t(cx0), cx1 - cx0, v);
    } else {
      for (int y = cy0; y < cy1; ++y)
        for (int x = cx0; x < cx1; ++x) color.Write(size_t(y) * size_t(width) + size_t(x), clearValue);
    }
  }
  TileDepth tileDepth;
  if (target.depth) {
    float* depth = target.depth->data();
    if (clearDepth) {
      for (int y = cy0; y < cy1; ++y) std::fill_n(depth + size_t(y) * size_t(width) + size_t(cx0), cx1 - cx0, 1.0f);
      tileDepth.known = true;
    } else {
      // The tile's range as it stands; NaN leaves it unknown.
      float lo = INFINITY, hi = -INFINITY;
      bool finite = true;
      for (int y = cy0; y < cy1; ++y)
        for (const float* d = depth + size_t(y) * size_t(width) + size_t(cx0), *e = d + (cx1 - cx0); d < e; ++d) {
          lo = std::min(lo, *d);
          hi = std::max(hi, *d);
          finite = finite && !std::isnan(*d);
        }
      tileDepth = {lo, hi, finite};
    }
  }
  // Opaque triangles whose pixel functions keep every pixel are shaded once the tile's
  // depth is known, only where they stay visible; anything else shades the waiting ones
  // first, so the order of writes to each pixel is kept.
  TileScratch& s = scratch[size_t(slot)];
  for (int c = 0; c < chunkCount; ++c) {
    const Chunk& chunk = chunks[size_t(c)];
    for (uint32_t k = chunk.tileStart[size_t(tile)]; k < chunk.tileStart[size_t(tile) + 1]; ++k) {
      const Tri& t = chunk.tris[chunk.tileTris[k]];
      if (Deferrable(t)) {
        DeferTriangle(t, chunk.planes.data() + t.plane, x0, y0, x1, y1, s, tileDepth);
        continue;
      }
      ShadePending(x0, y0, s);
      FillTriangle(t, chunk.planes.data() + t.plane, x0, y0, x1, y1, tileDepth);
    }
  }
  ShadePending(x0, y0, s);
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
  for (size_t i = 0; i < m.draws.size(); ++i) {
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
    s.rows.reserve(8192);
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
  workers.ParallelFor(tiles, [&](int i, int slot) { m.FillTile(int(m.tileOrder[size_t(i)]), slot); });
  m.draws.clear();
}

}  // namespace eng
