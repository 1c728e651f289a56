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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {

constexpr int kChunkTriangles = 512;
constexpr int kVertexBatch = 2048;
constexpr float kGuardBand = 8.0f;  // the sides clip this many viewport half-sizes out
constexpr float kMinW = 1e-6f;
constexpr int kTile = Rasterizer::kTileSize;
constexpr int kSub = 1 << Rasterizer::kSubpixelBits;
constexpr int kHalfSub = kSub / 2;

struct Tri {
  int32_t minX, minY, maxX, maxY;  // covered pixel box, inside the viewport
  int64_t A[3], B[3], C[3];        // edge e: A·X + B·Y + C >= 0 inside (sub-pixel units)
  uint32_t draw;
  uint32_t plane;  // first float of its planes in the chunk: (ref, d/dx, d/dy) per value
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
};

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

inline uint32_t Pack(float r, float g, float b, float a) {
  return uint32_t(ToUnorm8(r)) | (uint32_t(ToUnorm8(g)) << 8) | (uint32_t(ToUnorm8(b)) << 16) |
         (uint32_t(ToUnorm8(a)) << 24);
}

// Packs and writes the kept pixels of a span.
void StoreOpaque(uint32_t* dst, const float* r, const float* g, const float* b, const float* a, const uint8_t* keep,
                 int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), scale = _mm_set1_ps(255.0f),
               half = _mm_set1_ps(0.5f);
  auto channel = [&](const float* c) {
    // max(x, 0) also turns NaN into 0, as the scalar path does.
    const __m128 v = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(c), zero), one);
    return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, scale), half));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i p = _mm_or_si128(
        _mm_or_si128(channel(r + i), _mm_slli_epi32(channel(g + i), 8)),
        _mm_or_si128(_mm_slli_epi32(channel(b + i), 16), _mm_slli_epi32(channel(a + i), 24)));
    int32_t k;
    std::memcpy(&k, keep + i, 4);
    __m128i* out = reinterpret_cast<__m128i*>(dst + i);
    if (k == 0x01010101) {
      _mm_storeu_si128(out, p);
    } else if (k != 0) {
      const __m128i kb = _mm_cvtsi32_si128(k);
      const __m128i k16 = _mm_unpacklo_epi8(kb, _mm_setzero_si128());
      const __m128i mask = _mm_cmpgt_epi32(_mm_unpacklo_epi16(k16, _mm_setzero_si128()), _mm_setzero_si128());
      const __m128i old = _mm_loadu_si128(out);
      _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(mask, p), _mm_andnot_si128(mask, old)));
    }
  }
#endif
  for (; i < n; ++i)
    if (keep[i]) dst[i] = Pack(r[i], g[i], b[i], a[i]);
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
  std::vector<Chunk> chunks;
  int chunkCount = 0;
  int tilesX = 0, tilesY = 0;

  void TransformVertices(int drawIndex, int begin, int end);
  void SetUpChunk(Chunk& chunk);
  void SetUpTriangle(const VertexOutput* a, const VertexOutput* b, const VertexOutput* c, uint32_t drawIndex,
                     Chunk& chunk);
  void ClipAndSetUp(const VertexOutput* a, const VertexOutput* b, const VertexOutput* c, unsigned clipMask,
                    uint32_t drawIndex, Chunk& chunk);
  void FillTile(int tile);
  void FillTriangle(const Tri& t, const float* planes, int tx0, int ty0, int tx1, int ty1);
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
  VertexInput in;
  for (int i = begin; i < end; ++i) {
    in.position = d.positions[i];
    if (d.normals) in.normal = d.normals[i];
    if (d.tangents) in.tangent = d.tangents[i];
    if (d.uv) in.uv = d.uv[i];
    if (d.uv2) in.uv2 = d.uv2[i];
    if (d.colors) in.color = d.colors[i];
    d.pass->vertex(d.constants, in, out[i]);
  }
}

void Rasterizer::Impl::SetUpTriangle(const VertexOutput* a, const VertexOutput* b, const VertexOutput* c,
                                     uint32_t drawIndex, Chunk& chunk) {
  const DrawItem& d = draws[drawIndex];
  const RasterTarget& tg = target;
  const VertexOutput* v[3] = {a, b, c};
  int64_t X[3], Y[3];
  double sx[3], sy[3], z[3], iw[3];
  const double vw = double(tg.x1 - tg.x0), vh = double(tg.y1 - tg.y0);
  for (int i = 0; i < 3; ++i) {
    const Vector4& p = v[i]->position;
    iw[i] = 1.0 / double(p.w);
    const double nx = double(p.x) * iw[i], ny = double(p.y) * iw[i], nz = double(p.z) * iw[i];
    // NaN slips past the outcodes (and an infinite corner clips to NaN); casting it to the
    // fixed-point grid is undefined and gives garbage edges.
    if (!std::isfinite(nx) || !std::isfinite(ny) || !std::isfinite(nz)) return;
    X[i] = int64_t(std::floor((double(tg.x0) + (nx * 0.5 + 0.5) * vw) * kSub + 0.5));
    Y[i] = int64_t(std::floor((double(tg.y0) + (ny * 0.5 + 0.5) * vh) * kSub + 0.5));
    sx[i] = double(X[i]) / kSub;
    sy[i] = double(Y[i]) / kSub;
    z[i] = nz * 0.5 + 0.5;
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
  const double cx = double(t.minX) + 0.5 - sx[0], cy = double(t.minY) + 0.5 - sy[0];
  auto plane = [&](double f0, double f1, double f2) {
    const double ddx = ((f1 - f0) * dy2 - (f2 - f0) * dy1) / areaPx;
    const double ddy = ((f2 - f0) * dx1 - (f1 - f0) * dx2) / areaPx;
    chunk.planes.push_back(float(f0 + ddx * cx + ddy * cy));
    chunk.planes.push_back(float(ddx));
    chunk.planes.push_back(float(ddy));
  };
  plane(z[0], z[1], z[2]);
  plane(iw[0], iw[1], iw[2]);
  for (int k = 0; k < nv; ++k)
    plane(v[0]->varyings[k] * iw[0], v[1]->varyings[k] * iw[1], v[2]->varyings[k] * iw[2]);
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

void Rasterizer::Impl::SetUpChunk(Chunk& chunk) {
  chunk.tris.clear();
  chunk.planes.clear();
  chunk.pairTile.clear();
  chunk.pairTri.clear();
  const DrawItem& d = draws[size_t(chunk.draw)];
  const VertexOutput* verts = transformed[size_t(chunk.draw)].data();
  const uint32_t count = uint32_t(d.vertexCount);
  for (int t = chunk.firstTri; t < chunk.firstTri + chunk.triCount; ++t) {
    const uint32_t i0 = d.indices[t * 3], i1 = d.indices[t * 3 + 1], i2 = d.indices[t * 3 + 2];
    if (i0 >= count || i1 >= count || i2 >= count) continue;
    const VertexOutput *a = &verts[i0], *b = &verts[i1], *c = &verts[i2];
    const unsigned oa = Outcode(a->position), ob = Outcode(b->position), oc = Outcode(c->position);
    if (oa & ob & oc) continue;
    if ((oa | ob | oc) == 0) SetUpTriangle(a, b, c, uint32_t(chunk.draw), chunk);
    else ClipAndSetUp(a, b, c, oa | ob | oc, uint32_t(chunk.draw), chunk);
  }
  // Counting sort of the (tile, triangle) pairs by tile; triangles stay in order per tile.
  const size_t tiles = size_t(tilesX) * size_t(tilesY);
  chunk.tileStart.assign(tiles + 1, 0);
  for (uint32_t tile : chunk.pairTile) ++chunk.tileStart[tile + 1];
  for (size_t i = 0; i < tiles; ++i) chunk.tileStart[i + 1] += chunk.tileStart[i];
  chunk.tileTris.resize(chunk.pairTri.size());
  std::vector<uint32_t> cursor(chunk.tileStart.begin(), chunk.tileStart.end() - 1);
  for (size_t i = 0; i < chunk.pairTri.size(); ++i) chunk.tileTris[cursor[chunk.pairTile[i]]++] = chunk.pairTri[i];
}

void Rasterizer::Impl::FillTriangle(const Tri& t, const float* pl, int tx0, int ty0, int tx1, int ty1) {
  const DrawItem& d = draws[t.draw];
  const ShaderPass& pass = *d.pass;
  PixelBuffer& color = *target.color;
  const int width = color.width();
  float* depth = target.depth ? target.depth->data() : nullptr;
  const bool testDepth = depth && pass.depthTest != CompareFunction::Always;
  const bool writeDepth = depth && pass.depthWrite;
  const bool rgba8 = color.isRGBA8();
  const int nv = pass.varyingCount;

  const int x0 = std::max(t.minX, tx0), x1 = std::min(t.maxX, tx1 - 1);
  const int y0 = std::max(t.minY, ty0), y1 = std::min(t.maxY, ty1 - 1);
  if (x0 > x1 || y0 > y1) return;

  alignas(16) float var[kMaxVaryings][kTile];
  alignas(16) float r[kTile], g[kTile], b[kTile], a[kTile], zs[kTile], ws[kTile];
  alignas(16) uint8_t keep[kTile];
  PixelSpan span;
  for (int k = 0; k < nv; ++k) span.varyings[k] = var[k];
  span.r = r;
  span.g = g;
  span.b = b;
  span.a = a;
  span.keep = keep;

  for (int py = y0; py <= y1; ++py) {
    const int64_t Y = int64_t(py) * kSub + kHalfSub;
    int64_t lo = x0, hi = x1;
    for (int e = 0; e < 3 && lo <= hi; ++e) {
      const int64_t A = t.A[e], K = t.B[e] * Y + t.C[e];
      // A·(16·px + 8) + K >= 0
      if (A == 0) {
        if (K < 0) hi = lo - 1;
      } else if (A > 0) {
        lo = std::max(lo, CeilDiv(-K - kHalfSub * A, kSub * A));
      } else {
        hi = std::min(hi, FloorDiv(K + kHalfSub * A, -kSub * A));
      }
    }
    if (lo > hi) continue;
    int first = int(lo), last = int(hi);
    const float fx = float(first - t.minX), fy = float(py - t.minY);
    int count = last - first + 1;
    // Depth.
    const float z0 = pl[0] + pl[1] * fx + pl[2] * fy, dz = pl[1];
    float* drow = depth ? depth + size_t(py) * size_t(width) : nullptr;
    for (int i = 0; i < count; ++i) zs[i] = z0 + dz * float(i);
    if (!testDepth) {
      std::fill_n(keep, count, uint8_t(1));
    } else {
      const float* stored = drow + first;
      switch (pass.depthTest) {
        case CompareFunction::LessEqual:
          for (int i = 0; i < count; ++i) keep[i] = zs[i] <= stored[i];
          break;
        case CompareFunction::Less:
          for (int i = 0; i < count; ++i) keep[i] = zs[i] < stored[i];
          break;
        default:
          for (int i = 0; i < count; ++i) keep[i] = DepthPasses(pass.depthTest, zs[i], stored[i]);
      }
    }
    int kept = 0;
    for (int i = 0; i < count; ++i) kept += keep[i];
    if (kept == 0) continue;
    int s = 0, e = count - 1;
    while (!keep[s]) ++s;
    while (!keep[e]) --e;
    if (s > 0) {
      for (int i = s; i <= e; ++i) {
        keep[i - s] = keep[i];
        zs[i - s] = zs[i];
      }
    }
    first += s;
    count = e - s + 1;
    const float ox = float(first - t.minX);
    // 1/w and the perspective-correct varyings.
    const float w0 = pl[3] + pl[4] * ox + pl[5] * fy, dw = pl[4];
    for (int i = 0; i < count; ++i) ws[i] = 1.0f / (w0 + dw * float(i));
    for (int k = 0; k < nv; ++k) {
      const float* q = pl + 6 + k * 3;
      const float v0 = q[0] + q[1] * ox + q[2] * fy, dv = q[1];
      float* out = var[k];
      for (int i = 0; i < count; ++i) out[i] = (v0 + dv * float(i)) * ws[i];
    }
    span.x = first;
    span.y = py;
    span.count = count;
    pass.pixel(d.constants, span);
    // Blend and write.
    const size_t rowBase = size_t(py) * size_t(width) + size_t(first);
    if (rgba8) {
      uint32_t* dst = color.rgba8() + rowBase;
      if (!pass.blend.enabled) {
        StoreOpaque(dst, r, g, b, a, keep, count);
      } else if (pass.blend.isStandardAlpha() && pass.blend.srcAlpha == BlendFactor::One &&
                 pass.blend.dstAlpha == BlendFactor::OneMinusSrcAlpha) {
        constexpr float k = 1.0f / 255.0f;
        for (int i = 0; i < count; ++i) {
          if (!keep[i]) continue;
          const uint32_t p = dst[i];
          const float sa = std::clamp(a[i], 0.0f, 1.0f), ia = 1.0f - sa;
          const float dr = float(p & 0xFF) * k, dg = float((p >> 8) & 0xFF) * k, db = float((p >> 16) & 0xFF) * k,
                      da = float(p >> 24) * k;
          dst[i] = Pack(r[i] * sa + dr * ia, g[i] * sa + dg * ia, b[i] * sa + db * ia, sa + da * ia);
        }
      } else {
        for (int i = 0; i < count; ++i) {
          if (!keep[i]) continue;
          const Color o = Blend(pass.blend, Color(r[i], g[i], b[i], a[i]), UnpackRGBA8(dst[i]));
          dst[i] = PackRGBA8(o);
        }
      }
    } else {
      for (int i = 0; i < count; ++i) {
        if (!keep[i]) continue;
        Color src(r[i], g[i], b[i], a[i]);
        if (pass.blend.enabled) src = Blend(pass.blend, src, color.Read(rowBase + size_t(i)));
        color.Write(rowBase + size_t(i), src);
      }
    }
    if (writeDepth) {
      float* dz_ = drow + first;
      for (int i = 0; i < count; ++i)
        if (keep[i]) dz_[i] = zs[i];
    }
  }
}

void Rasterizer::Impl::FillTile(int tile) {
  const int tx = tile % tilesX, ty = tile / tilesX;
  const int x0 = target.x0 + tx * kTile, y0 = target.y0 + ty * kTile;
  const int x1 = std::min(x0 + kTile, target.x1), y1 = std::min(y0 + kTile, target.y1);
  PixelBuffer& color = *target.color;
  const int width = color.width();
  if (clearColor) {
    if (color.isRGBA8()) {
      const uint32_t v = PackRGBA8(clearValue);
      for (int y = y0; y < y1; ++y) std::fill_n(color.rgba8() + size_t(y) * size_t(width) + size_t(x0), x1 - x0, v);
    } else {
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) color.Write(size_t(y) * size_t(width) + size_t(x), clearValue);
    }
  }
  if (clearDepth && target.depth) {
    float* depth = target.depth->data();
    for (int y = y0; y < y1; ++y) std::fill_n(depth + size_t(y) * size_t(width) + size_t(x0), x1 - x0, 1.0f);
  }
  for (int c = 0; c < chunkCount; ++c) {
    const Chunk& chunk = chunks[size_t(c)];
    for (uint32_t k = chunk.tileStart[size_t(tile)]; k < chunk.tileStart[size_t(tile) + 1]; ++k) {
      const Tri& t = chunk.tris[chunk.tileTris[k]];
      FillTriangle(t, chunk.planes.data() + t.plane, x0, y0, x1, y1);
    }
  }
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
  struct Range {
    int draw, begin, end;
  };
  std::vector<Range> batches;
  if (m.transformed.size() < m.draws.size()) m.transformed.resize(m.draws.size());
  for (size_t i = 0; i < m.draws.size(); ++i) {
    m.transformed[i].resize(size_t(m.draws[i].vertexCount));
    for (int b = 0; b < m.draws[i].vertexCount; b += kVertexBatch)
      batches.push_back({int(i), b, std::min(b + kVertexBatch, m.draws[i].vertexCount)});
  }
  workers.ParallelFor(int(batches.size()), [&](int i, int) {
    m.TransformVertices(batches[size_t(i)].draw, batches[size_t(i)].begin, batches[size_t(i)].end);
  });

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
  workers.ParallelFor(m.chunkCount, [&](int i, int) { m.SetUpChunk(m.chunks[size_t(i)]); });
  for (int i = 0; i < m.chunkCount; ++i) stats_.trianglesSetUp += int(m.chunks[size_t(i)].tris.size());

  // Tiles.
  workers.ParallelFor(m.tilesX * m.tilesY, [&](int tile, int) { m.FillTile(tile); });
  m.draws.clear();
}

}  // namespace eng
