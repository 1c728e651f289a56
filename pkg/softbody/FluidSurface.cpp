#include "pkg/softbody/FluidSurface.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Rasterizer.h"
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

}  // namespace

void FluidSurface::Render(const std::vector<Particle>& particles, const View& view, const eng::RasterTarget& target) {
  if (particles.empty() || !target.color || target.color->empty()) return;
  const int vw = target.x1 - target.x0, vh = target.y1 - target.y0;
  if (vw <= 0 || vh <= 0) return;
  const float res = std::clamp(settings.resolution, 0.1f, 1.0f);
  width_ = std::max(1, int(std::ceil(float(vw) * res)));
  height_ = std::max(1, int(std::ceil(float(vh) * res)));
  const size_t n = size_t(width_) * size_t(height_);
  depth_.assign(n, kEmpty);
  thickness_.assign(n, 0.0f);
  weight_.assign(n, 0.0f);
  color_.assign(n, Vector3::zero());
  Splat(particles, view);
  if (x0_ >= x1_ || y0_ >= y1_) return;
  Smooth(view);
  Normals(view);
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
  std::vector<int> used;
  used.reserve(particles.size());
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
  if (kept == 0) return;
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
      for (int f : bands_[size_t(b)]) {
        const Footprint& fp = footprints_[size_t(f)];
        const Particle& q = particles[size_t(used[size_t(f)])];
        const float inverseR = 1.0f / fp.r;
        const int xa = std::max(0, int(std::floor(fp.x - fp.r))),
                  xb = std::min(width_ - 1, int(std::ceil(fp.x + fp.r)));
        for (int y = std::max(fp.y0, rowStart); y <= std::min(fp.y1, rowEnd - 1); ++y) {
          const float dy = (float(y) + 0.5f - fp.y) * inverseR;
          for (int x = xa; x <= xb; ++x) {
            const float dx = (float(x) + 0.5f - fp.x) * inverseR;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= 1.0f) continue;
            const float h = std::sqrt(1.0f - d2);
            const size_t i = size_t(y) * size_t(width_) + size_t(x);
            depth_[i] = std::min(depth_[i], q.view.z - h * q.radius);
            thickness_[i] += 2.0f * h * q.radius;
            color_[i] += Vector3(q.color.r, q.color.g, q.color.b) * h;
            weight_[i] += h;
          }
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
  // Gaussian weights for each kernel radius (sigma half the radius), centre in the middle.
  float gauss[kMaxKernel + 1][2 * kMaxKernel + 1];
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
  kernel_.resize(depth_.size());
  for (int y = y0_; y < y1_; ++y)
    for (int x = x0_; x < x1_; ++x) {
      const size_t i = size_t(y) * size_t(width_) + size_t(x);
      kernel_[i] = uint8_t(depth_[i] == kEmpty ? emptyKernel : kernelAt(depth_[i]));
    }
  auto rows = [&](const std::function<void(int y)>& row) {
    ParallelRange(y1_ - y0_, 8, [&](int begin, int end) {
      for (int y = y0_ + begin; y < y0_ + end; ++y) row(y);
    });
  };
  // Taps k of pixel (x, y) along the pass stay inside the box.
  auto span = [&](int x, int y, int stepX, int r, int& lo, int& hi) {
    const int at = stepX ? x : y, first = stepX ? x0_ : y0_, last = stepX ? x1_ - 1 : y1_ - 1;
    lo = std::max(-r, first - at);
    hi = std::min(r, last - at);
  };
  // The depth, along x (stepX 1) or y, from src into dst: a bilateral blur, and empty pixels
  // take the surface's depth where enough of the surface is near.
  auto depthPass = [&](int stepX, const std::vector<float>& src, std::vector<float>& dst) {
    const ptrdiff_t stride = stepX ? 1 : width_;
    rows([&](int y) {
      for (int x = x0_; x < x1_; ++x) {
        const size_t i = size_t(y) * size_t(width_) + size_t(x);
        const float z = src[i];
        const int r = kernel_[i];
        int lo, hi;
        span(x, y, stepX, r, lo, hi);
        const float* g = gauss[r] + kMaxKernel;
        const float* row = src.data() + i;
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
        dst[i] = (z != kEmpty || valid > 0.5f * plain) && total > 0 ? sum / total : kEmpty;
      }
    });
  };
  // Thickness and colour: a plain blur.
  auto attributePass = [&](int stepX, const std::vector<float>& st, const std::vector<float>& sw,
                           const std::vector<Vector3>& sc, std::vector<float>& dt, std::vector<float>& dw,
                           std::vector<Vector3>& dc) {
    const ptrdiff_t stride = stepX ? 1 : width_;
    rows([&](int y) {
      for (int x = x0_; x < x1_; ++x) {
        const size_t i = size_t(y) * size_t(width_) + size_t(x);
        const int r = kernel_[i];
        int lo, hi;
        span(x, y, stepX, r, lo, hi);
        const float* g = gauss[r] + kMaxKernel;
        float plain = 0, thick = 0, weight = 0;
        Vector3 color;
        for (int k = lo; k <= hi; ++k) {
          const size_t j = size_t(ptrdiff_t(i) + k * stride);
          plain += g[k];
          thick += st[j] * g[k];
          weight += sw[j] * g[k];
          color += sc[j] * g[k];
        }
        const float inverse = 1.0f / plain;
        dt[i] = thick * inverse;
        dw[i] = weight * inverse;
        dc[i] = color * inverse;
      }
    });
  };
  depthTemp_.resize(depth_.size());
  thicknessTemp_.resize(thickness_.size());
  weightTemp_.resize(weight_.size());
  colorTemp_.resize(color_.size());
  attributePass(1, thickness_, weight_, color_, thicknessTemp_, weightTemp_, colorTemp_);
  attributePass(0, thicknessTemp_, weightTemp_, colorTemp_, thickness_, weight_, color_);
  // The depth twice over: one round leaves the spheres' bumps.
  for (int round = 0; round < 2; ++round) {
    depthPass(1, depth_, depthTemp_);
    depthPass(0, depthTemp_, depth_);
  }
}

void FluidSurface::Normals(const View& view) {
  const eng::Matrix4x4& p = view.projection;
  normal_.assign(depth_.size(), Vector3(0, 0, -1));
  const float W = float(width_), H = float(height_);
  auto point = [&](int x, int y, float z) {
    return ViewPoint(p, (float(x) + 0.5f) / W * 2 - 1, (float(y) + 0.5f) / H * 2 - 1, z);
  };
  ParallelRange(y1_ - y0_, 8, [&](int begin, int end) {
    for (int y = y0_ + begin; y < y0_ + end; ++y)
      for (int x = x0_; x < x1_; ++x) {
        const size_t i = size_t(y) * size_t(width_) + size_t(x);
        const float z = depth_[i];
        if (z == kEmpty) continue;
        const Vector3 c = point(x, y, z);
        // Of the two one-sided differences, the smaller: it stays on this side of an edge.
        auto side = [&](int dx, int dy, Vector3& out) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) return false;
          const float zs = depth_[size_t(sy) * size_t(width_) + size_t(sx)];
          if (zs == kEmpty) return false;
          out = (point(sx, sy, zs) - c) * float(dx + dy);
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
        if (len < 1e-12f) continue;
        n = n / len;
        if (n.z > 0) n = -n;
        normal_[i] = n;
      }
  });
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
  ParallelRange(y1_ - y0_, 8, [&](int begin, int end) {
    for (int y = y0_ + begin; y < y0_ + end; ++y)
      for (int x = x0_; x < x1_; ++x) {
        const size_t i = size_t(y) * size_t(width_) + size_t(x);
        ShadedPixel& out = shade_[i];
        const float z = depth_[i];
        if (z == kEmpty || thickness_[i] < 1e-4f * layer || weight_[i] <= 1e-6f) {
          out.depth = kEmpty;
          continue;
        }
        const Vector3 tint = color_[i] / weight_[i];
        const Vector3 n = normal_[i];
        const float layers = thickness_[i] / layer;
        Vector3 eye(0, 0, -1);
        if (perspective)
          eye = -ViewPoint(p, (float(x) + 0.5f) / W * 2 - 1, (float(y) + 0.5f) / H * 2 - 1, z).normalized();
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
  for (int y = iy0; y < iy1; ++y)
    for (int x = ix0; x < ix1; ++x) {
      const size_t src = size_t(y) * size_t(imageWidth) + size_t(x);
      background_[size_t(y - iy0) * size_t(bw) + size_t(x - ix0)] =
          rgba8 ? image.rgba8()[src] : eng::PackRGBA8(image.Read(src));
    }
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
      for (int x = ix0; x < ix1; ++x) {
        // Bilinear taps of the shaded buffer, over the taps that hold fluid.
        const Column& column = columns_[size_t(x - ix0)];
        const int cx = column.first, nx = column.second;
        const float fx = column.weight;
        const ShadedPixel* taps[4] = {
            &shade_[size_t(cy) * size_t(width_) + size_t(cx)], &shade_[size_t(cy) * size_t(width_) + size_t(nx)],
            &shade_[size_t(ny) * size_t(width_) + size_t(cx)], &shade_[size_t(ny) * size_t(width_) + size_t(nx)]};
        const float tw[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        float coverage = 0, depth = kEmpty, depthWeight = 0, alpha = 0;
        Float4 surface = Splat4(0), through = Splat4(0);
        for (int k = 0; k < 4; ++k) {
          const ShadedPixel& t = *taps[k];
          if (t.depth == kEmpty || tw[k] <= 0) continue;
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
