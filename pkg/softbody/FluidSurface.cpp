#include "pkg/softbody/FluidSurface.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SpanSimd.h"
#include "pkg/softbody/Float4.h"
#include "pkg/softbody/ParallelRange.h"

namespace pkg::softbody {

using eng::Color;
using eng::Vector3;

namespace {

constexpr float kEmpty = std::numeric_limits<float>::infinity();
constexpr int kMaxKernel = 10;
constexpr int kBands = 64;

float Smoothstep(float edge, float t) {
  if (edge <= 0) return t > 0 ? 1.0f : 0.0f;
  const float x = std::clamp(t / edge, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

// x to the power n (x in 0..1), Schlick's cheap stand-in for a highlight's fall-off.
float Power(float x, float n) { return x / (n - n * x + x); }

// Camera-space depth to the depth buffer's [0, 1] (the projection has no x or y in w).
float BufferDepth(const eng::Matrix4x4& p, float z) {
  const float w = p(3, 2) * z + p(3, 3);
  if (std::fabs(w) < 1e-12f) return 1.0f;
  return (p(2, 2) * z + p(2, 3)) / w * 0.5f + 0.5f;
}

// The camera-space point seen at normalised device x, y at depth z.
Vector3 ViewPoint(const eng::Matrix4x4& p, float nx, float ny, float z) {
  const float w = p(3, 2) * z + p(3, 3);
  return {(nx * w - p(0, 2) * z - p(0, 3)) / p(0, 0), (ny * w - p(1, 2) * z - p(1, 3)) / p(1, 1), z};
}

// The weights of tap k for four neighbouring pixels, each by its own kernel radius (rows of
// gauss, zero beyond the radius); mostly the four share one.
class TapWeights {
 public:
  TapWeights(const float (*gauss)[2 * kMaxKernel + 1], const uint8_t* radius) {
    for (int l = 0; l < 4; ++l) rows_[l] = gauss[radius[l]] + kMaxKernel;
    same_ = radius[0] == radius[1] && radius[0] == radius[2] && radius[0] == radius[3];
  }
  Float4 operator[](int k) const {
    if (same_) return Splat4(rows_[0][k]);
    return Float4{rows_[0][k], rows_[1][k], rows_[2][k], rows_[3][k]};
  }

 private:
  const float* rows_[4];
  bool same_;
};

// The eight-wide helpers pass vectors by value only where they are inlined.
#pragma GCC diagnostic ignored "-Wpsabi"
using eng::simd::F8;
using eng::simd::I8;

TOYS_SIMD_INLINE F8 Keep8(I8 mask, F8 v) { return F8(I8(v) & mask); }

// Eight neighbouring pixels of the plain blur, from index i on, that share the radius of
// the weights g (taps -r..r, all inside the buffer's box): the same sums in the same order
// as four or one at a time.
TOYS_SPAN_CLONES void BlurEight(const float* const* src, float* const* dst, int planes, size_t i, ptrdiff_t stride,
                                const float* g, int r) {
  F8 plain = eng::simd::Splat(0.0f), sums[8];
  for (int a = 0; a < planes; ++a) sums[a] = plain;
  for (int k = -r; k <= r; ++k) {
    const F8 gk = eng::simd::Splat(g[k]);
    plain += gk;
    const ptrdiff_t j = ptrdiff_t(i) + k * stride;
    for (int a = 0; a < planes; ++a) sums[a] += eng::simd::Load<F8>(src[a] + j) * gk;
  }
  const F8 inverse = eng::simd::Splat(1.0f) / plain;
  for (int a = 0; a < planes; ++a) eng::simd::Store(dst[a] + i, sums[a] * inverse);
}

// Eight neighbouring pixels of the depth's bilateral blur likewise, row pointing at the
// first of them in the source.
TOYS_SPAN_CLONES void DepthEight(const float* row, float* out, ptrdiff_t stride, const float* g, int r,
                                 float inverseRange2) {
  const F8 z = eng::simd::Load<F8>(row), empty = eng::simd::Splat(kEmpty), one = eng::simd::Splat(1.0f),
           range = eng::simd::Splat(inverseRange2);
  const I8 centreFilled = z != empty;
  F8 sum = eng::simd::Splat(0.0f), total = sum, plain = sum, valid = sum;
  for (int k = -r; k <= r; ++k) {
    const F8 gk = eng::simd::Splat(g[k]);
    plain += gk;
    const F8 zk = eng::simd::Load<F8>(row + k * stride);
    const I8 filled = zk != empty;
    valid += Keep8(filled, gk);
    const F8 d = zk - z, q = d * d * range;
    const F8 t = eng::simd::Select(one < q, one, q), keep = one - t;
    const F8 w = Keep8(filled, eng::simd::Select(centreFilled, gk * (keep * keep), gk));
    sum += Keep8(filled, zk * w);
    total += w;
  }
  const I8 surface = (centreFilled | (valid > eng::simd::Splat(0.5f) * plain)) & (total > eng::simd::Splat(0.0f));
  eng::simd::Store(out, eng::simd::Select(surface, sum / total, empty));
}

TOYS_SIMD_INLINE F8 Sqrt8(F8 v) {
  const Float4 lo = Sqrt4(Float4{v[0], v[1], v[2], v[3]}), hi = Sqrt4(Float4{v[4], v[5], v[6], v[7]});
  return F8{lo[0], lo[1], lo[2], lo[3], hi[0], hi[1], hi[2], hi[3]};
}

// Where one sphere's splat goes in one row: the planes' rows, and what it adds.
struct SplatRow {
  float *depth, *thickness, *weight, *red, *green, *blue;
  float centreX, inverseR, dy, z, radius;
  eng::Color color;
};

// Pixels xa..xb of the row, eight at a time and then one at a time, with the same float
// operations as one at a time throughout.
TOYS_SPAN_CLONES void SplatPixels(const SplatRow& s, int xa, int xb) {
  const float dy2 = s.dy * s.dy;
  int x = xa;
  const I8 lanes = {0, 1, 2, 3, 4, 5, 6, 7};
  for (; x + 8 <= xb + 1; x += 8) {
    const F8 px = __builtin_convertvector((I8{} + x) + lanes, F8);
    const F8 dx = (px + 0.5f - s.centreX) * s.inverseR;
    const F8 d2 = dx * dx + dy2;
    const I8 inside = ~(d2 >= 1.0f);
    if (!(inside[0] | inside[1] | inside[2] | inside[3] | inside[4] | inside[5] | inside[6] | inside[7])) continue;
    const F8 h = Sqrt8(eng::simd::Select(inside, 1.0f - d2, eng::simd::Splat(0.0f)));
    const F8 depth = eng::simd::Load<F8>(s.depth + x), nearer = s.z - h * s.radius;
    eng::simd::Store(s.depth + x, eng::simd::Select(inside & (nearer < depth), nearer, depth));
    const F8 thickness = eng::simd::Load<F8>(s.thickness + x);
    eng::simd::Store(s.thickness + x, eng::simd::Select(inside, thickness + 2.0f * h * s.radius, thickness));
    const F8 red = eng::simd::Load<F8>(s.red + x), green = eng::simd::Load<F8>(s.green + x),
             blue = eng::simd::Load<F8>(s.blue + x), weight = eng::simd::Load<F8>(s.weight + x);
    eng::simd::Store(s.red + x, eng::simd::Select(inside, red + s.color.r * h, red));
    eng::simd::Store(s.green + x, eng::simd::Select(inside, green + s.color.g * h, green));
    eng::simd::Store(s.blue + x, eng::simd::Select(inside, blue + s.color.b * h, blue));
    eng::simd::Store(s.weight + x, eng::simd::Select(inside, weight + h, weight));
  }
  for (; x <= xb; ++x) {
    const float dx = (float(x) + 0.5f - s.centreX) * s.inverseR;
    const float d2 = dx * dx + dy2;
    if (d2 >= 1.0f) continue;
    const float h = std::sqrt(1.0f - d2);
    s.depth[x] = std::min(s.depth[x], s.z - h * s.radius);
    s.thickness[x] += 2.0f * h * s.radius;
    s.red[x] += s.color.r * h;
    s.green[x] += s.color.g * h;
    s.blue[x] += s.color.b * h;
    s.weight[x] += h;
  }
}

}  // namespace

void FluidSurface::Render(const std::vector<Particle>& particles, const View& view, const eng::RasterTarget& target) {
  if (particles.empty() || !target.color || target.color->empty()) return;
  const int vw = target.x1 - target.x0, vh = target.y1 - target.y0;
  if (vw <= 0 || vh <= 0) return;
  const float res = std::clamp(settings.resolution, 0.1f, 1.0f);
  width_ = std::max(1, int(std::ceil(float(vw) * res)));
  height_ = std::max(1, int(std::ceil(float(vh) * res)));
  const size_t n = size_t(width_) * size_t(height_);
  if (width_ != clean_.width || height_ != clean_.height || depth_.size() != n) {
    depth_.assign(n, kEmpty);
    for (std::vector<float>& plane : attributes_) plane.assign(n, 0.0f);
    clean_ = {width_, height_, 0, 0, 0, 0};
  }
  // Splat clears what the last frame left in the box it wrote (the rest is still empty).
  Splat(particles, view);
  clean_.x0 = clean_.y0 = clean_.x1 = clean_.y1 = 0;
  if (x0_ >= x1_ || y0_ >= y1_) return;
  Smooth(view);
  clean_.x0 = x0_, clean_.y0 = y0_, clean_.x1 = x1_, clean_.y1 = y1_;
  Composite(view, target);
}

void FluidSurface::Splat(const std::vector<Particle>& particles, const View& view) {
  const eng::Matrix4x4& p = view.projection;
  const float W = float(width_), H = float(height_);
  footprints_.clear();
  footprints_.reserve(particles.size());
  x0_ = width_, y0_ = height_, x1_ = 0, y1_ = 0;
  double radiusSum = 0;
  int kept = 0;
  std::vector<int>& used = usedParticles_;
  used.clear();
  for (size_t k = 0; k < particles.size(); ++k) {
    const Particle& q = particles[k];
    const float w = p(3, 2) * q.view.z + p(3, 3);
    if (w <= 1e-6f || q.view.z - q.radius <= 0) continue;  // behind or through the eye
    const float cx = ((p(0, 0) * q.view.x + p(0, 2) * q.view.z + p(0, 3)) / w * 0.5f + 0.5f) * W;
    const float cy = ((p(1, 1) * q.view.y + p(1, 2) * q.view.z + p(1, 3)) / w * 0.5f + 0.5f) * H;
    const float r = std::max(0.5f, q.radius * 0.25f * (std::fabs(p(0, 0)) * W + std::fabs(p(1, 1)) * H) / w);
    if (cx + r < 0 || cy + r < 0 || cx - r > W || cy - r > H) continue;
    Footprint f{cx, cy, r, std::max(0, int(std::floor(cy - r))), std::min(height_ - 1, int(std::ceil(cy + r)))};
    footprints_.push_back(f);
    used.push_back(int(k));
    x0_ = std::min(x0_, std::max(0, int(std::floor(cx - r))));
    x1_ = std::max(x1_, std::min(width_, int(std::ceil(cx + r)) + 1));
    y0_ = std::min(y0_, f.y0);
    y1_ = std::max(y1_, f.y1 + 1);
    radiusSum += q.radius;
    ++kept;
  }
  // Rows [from, to) of the last frame's box made empty again.
  auto clearRows = [&](int from, int to) {
    for (int y = std::max(from, clean_.y0); y < std::min(to, clean_.y1); ++y) {
      const size_t first = size_t(y) * size_t(width_) + size_t(clean_.x0), last = first + size_t(clean_.x1 - clean_.x0);
      std::fill(depth_.begin() + ptrdiff_t(first), depth_.begin() + ptrdiff_t(last), kEmpty);
      for (std::vector<float>& plane : attributes_)
        std::fill(plane.begin() + ptrdiff_t(first), plane.begin() + ptrdiff_t(last), 0.0f);
    }
  };
  if (kept == 0) {
    ParallelRange(clean_.y1 - clean_.y0, 32,
                  [&](int begin, int end) { clearRows(clean_.y0 + begin, clean_.y0 + end); });
    return;
  }
  meanRadius_ = float(radiusSum / kept);
  // Rows in bands, each band filled by one worker from the footprints that reach it.
  const int bands = std::min(kBands, height_);
  const int bandHeight = (height_ + bands - 1) / bands;
  bands_.resize(size_t(bands));
  for (auto& b : bands_) b.clear();
  for (size_t f = 0; f < footprints_.size(); ++f)
    for (int b = footprints_[f].y0 / bandHeight; b <= footprints_[f].y1 / bandHeight && b < bands; ++b)
      bands_[size_t(b)].push_back(int(f));
  ParallelRange(bands, 1, [&](int begin, int end) {
    for (int b = begin; b < end; ++b) {
      const int rowStart = b * bandHeight, rowEnd = std::min(height_, rowStart + bandHeight);
      clearRows(rowStart, rowEnd);
      float* thickness = attributes_[kThickness].data();
      float* weight = attributes_[kWeight].data();
      float* red = attributes_[kRed].data();
      float* green = attributes_[kGreen].data();
      float* blue = attributes_[kBlue].data();
      for (int f : bands_[size_t(b)]) {
        const Footprint& fp = footprints_[size_t(f)];
        const Particle& q = particles[size_t(used[size_t(f)])];
        const float inverseR = 1.0f / fp.r;
        const int xa = std::max(0, int(std::floor(fp.x - fp.r))),
                  xb = std::min(width_ - 1, int(std::ceil(fp.x + fp.r)));
        for (int y = std::max(fp.y0, rowStart); y <= std::min(fp.y1, rowEnd - 1); ++y) {
          const size_t row = size_t(y) * size_t(width_);
          const SplatRow splat{depth_.data() + row, thickness + row, weight + row, red + row, green + row,
                               blue + row, fp.x, inverseR, (float(y) + 0.5f - fp.y) * inverseR,
                               q.view.z, q.radius, q.color};
          SplatPixels(splat, xa, xb);
        }
      }
    }
  });
}

void FluidSurface::Smooth(const View& view) {
  const eng::Matrix4x4& p = view.projection;
  const bool perspective = std::fabs(p(3, 2)) > 1e-6f;
  const float pixelsPerUnit = 0.5f * std::fabs(p(1, 1)) * float(height_);
  const float reach = std::max(settings.smoothing, 0.0f) * meanRadius_;
  auto kernelAt = [&](float z) {
    const float scale = perspective ? pixelsPerUnit / std::max(z, 1e-4f) : pixelsPerUnit;
    return std::clamp(int(reach * scale + 0.5f), 1, kMaxKernel);
  };
  // Gaussian weights for each kernel radius (sigma half the radius), centre in the middle,
  // zero beyond the radius: four pixels of different kernels take their taps together, and a
  // zero tap leaves every sum as it was.
  float gauss[kMaxKernel + 1][2 * kMaxKernel + 1] = {};
  for (int r = 1; r <= kMaxKernel; ++r)
    for (int k = -r; k <= r; ++k) gauss[r][k + kMaxKernel] = std::exp(-2.0f * float(k * k) / float(r * r));
  // Fluid far from the particles' mean depth blurs with the kernel of its own depth; empty
  // pixels take the kernel of the mean depth.
  double zSum = 0;
  int zCount = 0;
  for (int y = y0_; y < y1_; ++y)
    for (int x = x0_; x < x1_; ++x)
      if (const float z = depth_[size_t(y) * size_t(width_) + size_t(x)]; z != kEmpty) zSum += z, ++zCount;
  const int emptyKernel = kernelAt(zCount ? float(zSum / zCount) : 1.0f);
  // Across a depth step wider than this (a drop in front of the pool) the far side does not
  // blur in.
  const float inverseRange2 = 1.0f / ((4 * meanRadius_) * (4 * meanRadius_));
  // The blur spreads the fluid's box; outside it everything is empty.
  x0_ = std::max(0, x0_ - kMaxKernel), x1_ = std::min(width_, x1_ + kMaxKernel);
  y0_ = std::max(0, y0_ - kMaxKernel), y1_ = std::min(height_, y1_ + kMaxKernel);
  auto rows = [&](const std::function<void(int y)>& row) {
    ParallelRange(y1_ - y0_, 8, [&](int begin, int end) {
      for (int y = y0_ + begin; y < y0_ + end; ++y) row(y);
    });
  };
  // Where each row of a buffer holds anything (what the splats filled first, then what each
  // pass filled): a pixel none of whose taps reaches that stays empty, and is written so
  // without its taps.
  for (std::vector<Extent>& e : passExtents_) e.assign(size_t(height_), Extent{0, -1});
  auto extentOf = [&](const float* row, int begin, int end, bool depth) {
    auto filled = [&](int x) { return depth ? row[x] != kEmpty : row[x] > 0; };
    int first = begin, last = end - 1;
    while (first <= last && !filled(first)) ++first;
    while (last >= first && !filled(last)) --last;
    return Extent{first, last};
  };
  // Each row's kernels and what the splats filled in it, made by the first pass as it goes:
  // a pass along x reads only its own row of them.
  kernel_.resize(depth_.size());
  auto prepareRow = [&](int y) {
    for (int x = x0_; x < x1_; ++x) {
      const size_t i = size_t(y) * size_t(width_) + size_t(x);
      kernel_[i] = uint8_t(depth_[i] == kEmpty ? emptyKernel : kernelAt(depth_[i]));
    }
    passExtents_[0][size_t(y)] = extentOf(depth_.data() + size_t(y) * size_t(width_), x0_, x1_, true);
  };
  // The pixels of row y that a pass along x (stepX 1) or y may fill: [begin, end).
  auto reached = [&](int y, int stepX, const std::vector<Extent>& extents, int& begin, int& end) {
    int first = x1_, last = x0_ - 1;
    for (int k = stepX ? 0 : -kMaxKernel; k <= (stepX ? 0 : kMaxKernel); ++k) {
      if (y + k < y0_ || y + k >= y1_) continue;
      const Extent& e = extents[size_t(y + k)];
      if (e.first > e.last) continue;
      first = std::min(first, e.first), last = std::max(last, e.last);
    }
    if (first > last) {
      begin = end = x0_;
      return;
    }
    if (stepX) first -= kMaxKernel, last += kMaxKernel;
    begin = std::max(x0_, first), end = std::min(x1_, last + 1);
  };
  // Taps k of pixel (x, y) along the pass stay inside the box.
  auto span = [&](int x, int y, int stepX, int r, int& lo, int& hi) {
    const int at = stepX ? x : y, first = stepX ? x0_ : y0_, last = stepX ? x1_ - 1 : y1_ - 1;
    lo = std::max(-r, first - at);
    hi = std::min(r, last - at);
  };
  // Four pixels from x on take all their taps inside the box (the widest of their kernels
  // across): answers that widest kernel, or 0 when they do not.
  auto fourInside = [&](int x, int y, int stepX, int end) {
    if (x + 4 > end) return 0;
    const uint8_t* r = &kernel_[size_t(y) * size_t(width_) + size_t(x)];
    const int widest = std::max(std::max(r[0], r[1]), std::max(r[2], r[3]));
    const bool inside = stepX ? x - widest >= x0_ && x + 3 + widest < x1_ : y - widest >= y0_ && y + widest < y1_;
    return inside ? widest : 0;
  };
  // Eight pixels from x on share one radius and take all their taps inside the box:
  // answers that radius, or 0.
  auto eightInside = [&](int x, int y, int stepX, int end) {
    if (x + 8 > end) return 0;
    const uint8_t* r = &kernel_[size_t(y) * size_t(width_) + size_t(x)];
    for (int l = 1; l < 8; ++l)
      if (r[l] != r[0]) return 0;
    const int radius = r[0];
    const bool inside =
        stepX ? x - radius >= x0_ && x + 7 + radius < x1_ : y - radius >= y0_ && y + radius < y1_;
    return inside ? radius : 0;
  };
  // The depth, along x (stepX 1) or y, from src into dst: a bilateral blur, and empty pixels
  // take the surface's depth where enough of the surface is near.
  auto depthPass = [&](int stepX, const std::vector<float>& src, std::vector<float>& dst,
                       const std::vector<Extent>& extentsIn, std::vector<Extent>& extentsOut) {
    const ptrdiff_t stride = stepX ? 1 : width_;
    auto finish = [&](bool filled, float valid, float plain, float sum, float total) {
      return (filled || valid > 0.5f * plain) && total > 0 ? sum / total : kEmpty;
    };
    rows([&](int y) {
      int begin, end;
      reached(y, stepX, extentsIn, begin, end);
      float* out = dst.data() + size_t(y) * size_t(width_);
      std::fill(out + x0_, out + begin, kEmpty);
      std::fill(out + end, out + x1_, kEmpty);
      for (int x = begin; x < end;) {
        const size_t i = size_t(y) * size_t(width_) + size_t(x);
        const float* row = src.data() + i;
        if (const int radius = eightInside(x, y, stepX, end)) {
          DepthEight(row, out + x, stride, gauss[radius] + kMaxKernel, radius, inverseRange2);
          x += 8;
          continue;
        }
        if (const int widest = fourInside(x, y, stepX, end)) {
          const TapWeights g(gauss, &kernel_[i]);
          const Float4 z = Load4(row), empty = Splat4(kEmpty), one = Splat4(1.0f), range = Splat4(inverseRange2);
          const Mask4 centreFilled = z != empty;
          Float4 sum = Splat4(0), total = sum, plain = sum, valid = sum;
          for (int k = -widest; k <= widest; ++k) {
            const Float4 gk = g[k];
            plain += gk;
            const Float4 zk = Load4(row + k * stride);
            const Mask4 filled = zk != empty;
            valid += Keep4(filled, gk);
            const Float4 d = zk - z, q = d * d * range;
            const Float4 t = Select4(one < q, one, q), keep = one - t;
            const Float4 w = Keep4(filled, Select4(centreFilled, gk * (keep * keep), gk));
            sum += Keep4(filled, zk * w);
            total += w;
          }
          for (int l = 0; l < 4; ++l) out[x + l] = finish(centreFilled[l] != 0, valid[l], plain[l], sum[l], total[l]);
          x += 4;
          continue;
        }
        const float z = row[0];
        const int r = kernel_[i];
        int lo, hi;
        span(x, y, stepX, r, lo, hi);
        const float* g = gauss[r] + kMaxKernel;
        float sum = 0, total = 0, plain = 0, valid = 0;
        for (int k = lo; k <= hi; ++k) {
          plain += g[k];
          const float zk = row[k * stride];
          if (zk == kEmpty) continue;
          valid += g[k];
          float w = g[k];
          if (z != kEmpty) {
            const float t = std::min((zk - z) * (zk - z) * inverseRange2, 1.0f);
            w *= (1 - t) * (1 - t);
          }
          sum += zk * w;
          total += w;
        }
        out[x] = finish(z != kEmpty, valid, plain, sum, total);
        ++x;
      }
      extentsOut[size_t(y)] = extentOf(out, begin, end, true);
    });
  };
  // Thickness, weight and colour: a plain blur.
  auto attributePass = [&](int stepX, const Planes& src, Planes& dst, const std::vector<Extent>& extentsIn,
                           std::vector<Extent>& extentsOut, bool first) {
    const ptrdiff_t stride = stepX ? 1 : width_;
    const float* from[kAttributes];
    float* to[kAttributes];
    for (int a = 0; a < kAttributes; ++a) from[a] = src[size_t(a)].data(), to[a] = dst[size_t(a)].data();
    rows([&](int y) {
      if (first) prepareRow(y);
      int begin, end;
      reached(y, stepX, extentsIn, begin, end);
      const size_t rowStart = size_t(y) * size_t(width_);
      for (std::vector<float>& plane : dst) {
        std::fill(plane.data() + rowStart + size_t(x0_), plane.data() + rowStart + size_t(begin), 0.0f);
        std::fill(plane.data() + rowStart + size_t(end), plane.data() + rowStart + size_t(x1_), 0.0f);
      }
      for (int x = begin; x < end;) {
        const size_t i = rowStart + size_t(x);
        if (const int radius = eightInside(x, y, stepX, end)) {
          BlurEight(from, to, kAttributes, i, stride, gauss[radius] + kMaxKernel, radius);
          x += 8;
          continue;
        }
        if (const int widest = fourInside(x, y, stepX, end)) {
          const TapWeights g(gauss, &kernel_[i]);
          Float4 plain = Splat4(0), sums[kAttributes];
          for (Float4& v : sums) v = plain;
          for (int k = -widest; k <= widest; ++k) {
            const Float4 gk = g[k];
            plain += gk;
            const ptrdiff_t j = ptrdiff_t(i) + k * stride;
            for (int a = 0; a < kAttributes; ++a) sums[a] += Load4(src[size_t(a)].data() + j) * gk;
          }
          const Float4 inverse = Splat4(1.0f) / plain;
          for (int a = 0; a < kAttributes; ++a) Store4(dst[size_t(a)].data() + i, sums[a] * inverse);
          x += 4;
          continue;
        }
        const int r = kernel_[i];
        int lo, hi;
        span(x, y, stepX, r, lo, hi);
        const float* g = gauss[r] + kMaxKernel;
        float plain = 0, sums[kAttributes] = {};
        for (int k = lo; k <= hi; ++k) {
          const size_t j = size_t(ptrdiff_t(i) + k * stride);
          plain += g[k];
          for (int a = 0; a < kAttributes; ++a) sums[a] += src[size_t(a)][j] * g[k];
        }
        const float inverse = 1.0f / plain;
        for (int a = 0; a < kAttributes; ++a) dst[size_t(a)][i] = sums[a] * inverse;
        ++x;
      }
      extentsOut[size_t(y)] = extentOf(dst[kWeight].data() + rowStart, begin, end, false);
    });
  };
  depthTemp_.resize(depth_.size());
  for (std::vector<float>& plane : attributesTemp_) plane.resize(depth_.size());
  // What the splats filled is where both weight and depth are.
  const std::vector<Extent>& splatted = passExtents_[0];
  std::vector<Extent>&across = passExtents_[1], &down = passExtents_[2];
  attributePass(1, attributes_, attributesTemp_, splatted, across, true);
  attributePass(0, attributesTemp_, attributes_, across, down, false);
  // The depth twice over: one round leaves the spheres' bumps.
  depthPass(1, depth_, depthTemp_, splatted, across);
  depthPass(0, depthTemp_, depth_, across, down);
  depthPass(1, depth_, depthTemp_, down, across);
  depthPass(0, depthTemp_, depth_, across, down);
}

Vector3 FluidSurface::NormalAt(int x, int y) const {
  const size_t at = size_t(y) * size_t(width_) + size_t(x);
  const Vector3& c = points_[at];
  // Of the two one-sided differences, the smaller: it stays on this side of an edge.
  auto side = [&](int dx, int dy, Vector3& out) {
    const int sx = x + dx, sy = y + dy;
    if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) return false;
    const size_t i = size_t(sy) * size_t(width_) + size_t(sx);
    if (depth_[i] == kEmpty) return false;
    out = (points_[i] - c) * float(dx + dy);
    return true;
  };
  auto derivative = [&](int dx, int dy) {
    Vector3 a, b;
    const bool ha = side(dx, dy, a), hb = side(-dx, -dy, b);
    if (ha && hb) return std::fabs(a.z) < std::fabs(b.z) ? a : b;
    if (ha) return a;
    if (hb) return b;
    return Vector3::zero();
  };
  const Vector3 ddx = derivative(1, 0), ddy = derivative(0, 1);
  Vector3 n = Vector3::Cross(ddy, ddx);
  const float len = n.magnitude();
  if (len < 1e-12f) return Vector3(0, 0, -1);
  n = n / len;
  if (n.z > 0) n = -n;
  return n;
}

void FluidSurface::Shade(const View& view, float toImageX, float toImageY) {
  const eng::Matrix4x4& p = view.projection;
  const bool perspective = std::fabs(p(3, 2)) > 1e-6f;
  const Vector3 light = view.lightDirection.sqrMagnitude() > 0 ? view.lightDirection.normalized() : Vector3::zero();
  const float ambient = view.ambient.grayscale();
  const Color& lc = view.lightColor;
  const Color sky(0.85f, 0.9f, 1.0f, 1.0f);
  const float layer = 2 * meanRadius_;
  const float W = float(width_), H = float(height_);
  shade_.resize(depth_.size());
  extents_.assign(size_t(height_), Extent{0, -1});
  // Each fluid pixel's camera-space point, worked out once for the normals of it and its
  // four neighbours and for the eye.
  points_.resize(depth_.size());
  ParallelRange(y1_ - y0_, 8, [&](int begin, int end) {
    for (int y = y0_ + begin; y < y0_ + end; ++y)
      for (int x = x0_; x < x1_; ++x) {
        const size_t i = size_t(y) * size_t(width_) + size_t(x);
        if (const float z = depth_[i]; z != kEmpty)
          points_[i] = ViewPoint(p, (float(x) + 0.5f) / W * 2 - 1, (float(y) + 0.5f) / H * 2 - 1, z);
      }
  });
  ParallelRange(y1_ - y0_, 8, [&](int begin, int end) {
    for (int y = y0_ + begin; y < y0_ + end; ++y) {
      // Only the row's shaded extent is written: outside it the compositing takes every
      // pixel as empty without reading it.
      const size_t rowStart = size_t(y) * size_t(width_);
      auto holds = [&](int x) {
        const size_t i = rowStart + size_t(x);
        return !(depth_[i] == kEmpty || attributes_[kThickness][i] < 1e-4f * layer ||
                 attributes_[kWeight][i] <= 1e-6f);
      };
      int first = x0_, last = x1_ - 1;
      while (first <= last && !holds(first)) ++first;
      while (last >= first && !holds(last)) --last;
      extents_[size_t(y)] = Extent{first, last};
      for (int x = first; x <= last; ++x) {
        const size_t i = rowStart + size_t(x);
        ShadedPixel& out = shade_[i];
        if (!holds(x)) {
          out.depth = kEmpty;
          continue;
        }
        const float z = depth_[i];
        const float thickness = attributes_[kThickness][i], weight = attributes_[kWeight][i];
        const Vector3 tint(attributes_[kRed][i] / weight, attributes_[kGreen][i] / weight,
                           attributes_[kBlue][i] / weight);
        const Vector3 n = NormalAt(x, y);
        const float layers = thickness / layer;
        Vector3 eye(0, 0, -1);
        if (perspective) eye = -points_[i].normalized();
        float lit = 1.0f, highlight = 0.0f;
        if (light.sqrMagnitude() > 0) {
          lit = ambient + (1 - ambient) * std::max(0.0f, Vector3::Dot(n, light));
          highlight = settings.specular *
                 Power(std::max(0.0f, Vector3::Dot(n, (light + eye).normalized())), settings.shininess);
        }
        const float grazing = 1.0f - std::max(0.0f, Vector3::Dot(n, eye)), grazing2 = grazing * grazing;
        const float fresnel = 0.02f + 0.98f * grazing2 * grazing2 * grazing;
        // Colour absorbed by the depth of fluid: thin fluid shows the scene behind, tinted.
        const float opacity = 1.0f - std::exp(-settings.absorption * layers);
        const float body = 1 - fresnel;
        out.surface[0] = tint.x * lit * lc.r * opacity * body + sky.r * fresnel + highlight * lc.r;
        out.surface[1] = tint.y * lit * lc.g * opacity * body + sky.g * fresnel + highlight * lc.g;
        out.surface[2] = tint.z * lit * lc.b * opacity * body + sky.b * fresnel + highlight * lc.b;
        out.through[0] = tint.x * (1 - opacity) * body;
        out.through[1] = tint.y * (1 - opacity) * body;
        out.through[2] = tint.z * (1 - opacity) * body;
        // The scene behind, seen through the surface's slope.
        const float shift = settings.refraction * std::min(layers, 4.0f);
        out.surface[3] = -n.x * shift * toImageX;
        out.through[3] = -n.y * shift * toImageY;
        out.alpha = Smoothstep(settings.edge, layers);
        out.depth = BufferDepth(p, z);
      }
    }
  });
}

void FluidSurface::Composite(const View& view, const eng::RasterTarget& target) {
  eng::PixelBuffer& image = *target.color;
  const int imageWidth = image.width();
  const int vw = target.x1 - target.x0, vh = target.y1 - target.y0;
  const float toBufferX = float(width_) / float(vw), toBufferY = float(height_) / float(vh);
  Shade(view, 1.0f / toBufferX, 1.0f / toBufferY);
  // Image pixels that the fluid's box covers.
  const int ix0 = std::max(target.x0, target.x0 + int(std::floor(float(x0_) / toBufferX)) - 1);
  const int ix1 = std::min(target.x1, target.x0 + int(std::ceil(float(x1_) / toBufferX)) + 1);
  const int iy0 = std::max(target.y0, target.y0 + int(std::floor(float(y0_) / toBufferY)) - 1);
  const int iy1 = std::min(target.y1, target.y0 + int(std::ceil(float(y1_) / toBufferY)) + 1);
  if (ix0 >= ix1 || iy0 >= iy1) return;
  // The scene as drawn, for the refracted look through the fluid.
  const bool rgba8 = image.isRGBA8();
  const int bw = ix1 - ix0, bh = iy1 - iy0;
  background_.resize(size_t(bw) * size_t(bh));
  ParallelRange(bh, 32, [&](int begin, int end) {
    for (int y = iy0 + begin; y < iy0 + end; ++y) {
      uint32_t* out = &background_[size_t(y - iy0) * size_t(bw)];
      const size_t src = size_t(y) * size_t(imageWidth) + size_t(ix0);
      if (rgba8) {
        std::copy(image.rgba8() + src, image.rgba8() + src + size_t(bw), out);
        continue;
      }
      for (int x = 0; x < bw; ++x) out[x] = eng::PackRGBA8(image.Read(src + size_t(x)));
    }
  });
  const float* sceneDepth = target.depth ? target.depth->data() : nullptr;
  // Every row takes the same buffer columns.
  columns_.resize(size_t(bw));
  for (int x = ix0; x < ix1; ++x) {
    const float bx = (float(x - target.x0) + 0.5f) * toBufferX - 0.5f;
    Column& c = columns_[size_t(x - ix0)];
    c.first = std::clamp(int(std::floor(bx)), 0, width_ - 1);
    c.second = std::min(c.first + 1, width_ - 1);
    c.weight = std::clamp(bx - float(c.first), 0.0f, 1.0f);
  }
  ParallelRange(bh, 8, [&](int begin, int end) {
    for (int y = iy0 + begin; y < iy0 + end; ++y) {
      const float by = (float(y - target.y0) + 0.5f) * toBufferY - 0.5f;
      const int cy = std::clamp(int(std::floor(by)), 0, height_ - 1), ny = std::min(cy + 1, height_ - 1);
      const float fy = std::clamp(by - float(cy), 0.0f, 1.0f);
      if (cy + 1 < y0_ || cy >= y1_) continue;
      // Only the pixels whose columns reach the lit part of the two buffer rows can take fluid.
      const Extent &upper = extents_[size_t(cy)], &lower = extents_[size_t(ny)];
      int litFirst = width_, litLast = -1;
      for (const Extent* e : {&upper, &lower})
        if (e->first <= e->last) litFirst = std::min(litFirst, e->first), litLast = std::max(litLast, e->last);
      if (litFirst > litLast) continue;
      const auto from = std::partition_point(columns_.begin(), columns_.end(),
                                             [&](const Column& c) { return c.second < litFirst; });
      const auto to =
          std::partition_point(from, columns_.end(), [&](const Column& c) { return c.first <= litLast; });
      const int xFrom = ix0 + int(from - columns_.begin()), xTo = ix0 + int(to - columns_.begin());
      for (int x = xFrom; x < xTo; ++x) {
        // Bilinear taps of the shaded buffer, over the taps that hold fluid.
        const Column& column = columns_[size_t(x - ix0)];
        const int cx = column.first, nx = column.second;
        const float fx = column.weight;
        const ShadedPixel* taps[4] = {
            &shade_[size_t(cy) * size_t(width_) + size_t(cx)], &shade_[size_t(cy) * size_t(width_) + size_t(nx)],
            &shade_[size_t(ny) * size_t(width_) + size_t(cx)], &shade_[size_t(ny) * size_t(width_) + size_t(nx)]};
        const bool shaded[4] = {cx >= upper.first && cx <= upper.last, nx >= upper.first && nx <= upper.last,
                                cx >= lower.first && cx <= lower.last, nx >= lower.first && nx <= lower.last};
        const float tw[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        float coverage = 0, depth = kEmpty, depthWeight = 0, alpha = 0;
        Float4 surface = Splat4(0), through = Splat4(0);
        for (int k = 0; k < 4; ++k) {
          const ShadedPixel& t = *taps[k];
          if (!shaded[k] || t.depth == kEmpty || tw[k] <= 0) continue;
          coverage += tw[k];
          if (tw[k] >= depthWeight) depth = t.depth, depthWeight = tw[k];
          const Float4 w = Splat4(tw[k]);
          surface += Load4(t.surface) * w;
          through += Load4(t.through) * w;
          alpha += t.alpha * tw[k];
        }
        if (coverage <= 0) continue;
        const size_t at = size_t(y) * size_t(imageWidth) + size_t(x);
        if (sceneDepth && sceneDepth[at] < depth) continue;  // the scene is in front
        const float inverse = 1.0f / coverage;
        surface *= Splat4(inverse);
        through *= Splat4(inverse);
        const int rx = std::clamp(x + int(surface[3]), ix0, ix1 - 1),
                  ry = std::clamp(y + int(through[3]), iy0, iy1 - 1);
        const Color behind = eng::UnpackRGBA8(background_[size_t(ry - iy0) * size_t(bw) + size_t(rx - ix0)]);
        // The rim fades over the last buffer pixel, so the silhouette has no steps.
        const float edge = alpha * inverse * Smoothstep(1.0f, coverage);
        const Color before = rgba8 ? eng::UnpackRGBA8(image.rgba8()[at]) : image.Read(at);
        const Color fluid(behind.r * through[0] + surface[0], behind.g * through[1] + surface[1],
                          behind.b * through[2] + surface[2], 1.0f);
        const Color out(before.r + (fluid.r - before.r) * edge, before.g + (fluid.g - before.g) * edge,
                        before.b + (fluid.b - before.b) * edge, std::max(before.a, edge));
        if (rgba8)
          image.rgba8()[at] = eng::PackRGBA8(out);
        else
          image.Write(at, out);
      }
    }
  });
}

}  // namespace pkg::softbody
