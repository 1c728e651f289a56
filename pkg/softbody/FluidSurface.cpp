#include "pkg/softbody/FluidSurface.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Rasterizer.h"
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
        const int xa = std::max(0, int(std::floor(fp.x - fp.r))), xb = std::min(width_ - 1, int(std::ceil(fp.x + fp.r)));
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
  // Gaussian weights for each kernel radius (sigma half the radius).
  float gauss[kMaxKernel + 1][kMaxKernel + 1];
  for (int r = 1; r <= kMaxKernel; ++r)
    for (int k = 0; k <= r; ++k) gauss[r][k] = std::exp(-2.0f * float(k * k) / float(r * r));
  // Fluid far from the particles' mean depth still blurs with the kernel of its own depth;
  // empty pixels take the kernel of the mean depth.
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
  // The depth, along x (stepX 1) or y, from src into dst: a bilateral blur, and empty pixels
  // take the surface's depth where enough of the surface is near.
  auto depthPass = [&](int stepX, int stepY, const std::vector<float>& src, std::vector<float>& dst) {
    rows([&](int y) {
      for (int x = x0_; x < x1_; ++x) {
        const size_t i = size_t(y) * size_t(width_) + size_t(x);
        const float z = src[i];
        const int r = z == kEmpty ? emptyKernel : kernelAt(z);
        float sum = 0, total = 0, plain = 0, valid = 0;
        for (int k = -r; k <= r; ++k) {
          const int sx = x + k * stepX, sy = y + k * stepY;
          if (sx < x0_ || sy < y0_ || sx >= x1_ || sy >= y1_) continue;
          const float g = gauss[r][std::abs(k)];
          plain += g;
          const float zk = src[size_t(sy) * size_t(width_) + size_t(sx)];
          if (zk == kEmpty) continue;
          valid += g;
          float w = g;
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
  auto attributePass = [&](int stepX, int stepY, const std::vector<float>& st, const std::vector<float>& sw,
                           const std::vector<Vector3>& sc, std::vector<float>& dt, std::vector<float>& dw,
                           std::vector<Vector3>& dc) {
    rows([&](int y) {
      for (int x = x0_; x < x1_; ++x) {
        const size_t i = size_t(y) * size_t(width_) + size_t(x);
        const int r = depth_[i] == kEmpty ? emptyKernel : kernelAt(depth_[i]);
        float plain = 0, thick = 0, weight = 0;
        Vector3 color;
        for (int k = -r; k <= r; ++k) {
          const int sx = x + k * stepX, sy = y + k * stepY;
          if (sx < x0_ || sy < y0_ || sx >= x1_ || sy >= y1_) continue;
          const size_t j = size_t(sy) * size_t(width_) + size_t(sx);
          const float g = gauss[r][std::abs(k)];
          plain += g;
          thick += st[j] * g;
          weight += sw[j] * g;
          color += sc[j] * g;
        }
        dt[i] = thick / plain;
        dw[i] = weight / plain;
        dc[i] = color / plain;
      }
    });
  };
  depthTemp_.resize(depth_.size());
  thicknessTemp_.resize(thickness_.size());
  weightTemp_.resize(weight_.size());
  colorTemp_.resize(color_.size());
  attributePass(1, 0, thickness_, weight_, color_, thicknessTemp_, weightTemp_, colorTemp_);
  attributePass(0, 1, thicknessTemp_, weightTemp_, colorTemp_, thickness_, weight_, color_);
  // The depth twice over: one round leaves the spheres' bumps.
  for (int round = 0; round < 2; ++round) {
    depthPass(1, 0, depth_, depthTemp_);
    depthPass(0, 1, depthTemp_, depth_);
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

void FluidSurface::Composite(const View& view, const eng::RasterTarget& target) {
  eng::PixelBuffer& image = *target.color;
  const int imageWidth = image.width();
  const int vw = target.x1 - target.x0, vh = target.y1 - target.y0;
  const float toBufferX = float(width_) / float(vw), toBufferY = float(height_) / float(vh);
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
  const eng::Matrix4x4& p = view.projection;
  const bool perspective = std::fabs(p(3, 2)) > 1e-6f;
  const Vector3 light = view.lightDirection.sqrMagnitude() > 0 ? view.lightDirection.normalized() : Vector3::zero();
  const Color sky(0.85f, 0.9f, 1.0f, 1.0f);
  const float layer = 2 * meanRadius_;
  const float* sceneDepth = target.depth ? target.depth->data() : nullptr;
  ParallelRange(bh, 8, [&](int begin, int end) {
    for (int y = iy0 + begin; y < iy0 + end; ++y)
      for (int x = ix0; x < ix1; ++x) {
        // Bilinear taps of the buffers.
        const float bx = (float(x - target.x0) + 0.5f) * toBufferX - 0.5f;
        const float by = (float(y - target.y0) + 0.5f) * toBufferY - 0.5f;
        const int cx = std::clamp(int(std::floor(bx)), 0, width_ - 1), cy = std::clamp(int(std::floor(by)), 0, height_ - 1);
        const int nx = std::min(cx + 1, width_ - 1), ny = std::min(cy + 1, height_ - 1);
        const float fx = std::clamp(bx - float(cx), 0.0f, 1.0f), fy = std::clamp(by - float(cy), 0.0f, 1.0f);
        const size_t taps[4] = {size_t(cy) * size_t(width_) + size_t(cx), size_t(cy) * size_t(width_) + size_t(nx),
                                size_t(ny) * size_t(width_) + size_t(cx), size_t(ny) * size_t(width_) + size_t(nx)};
        const float tw[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        float thick = 0, weight = 0, z = kEmpty, zWeight = 0, coverage = 0;
        Vector3 color, normal;
        for (int k = 0; k < 4; ++k) {
          thick += thickness_[taps[k]] * tw[k];
          weight += weight_[taps[k]] * tw[k];
          color += color_[taps[k]] * tw[k];
          normal += normal_[taps[k]] * tw[k];
          if (depth_[taps[k]] == kEmpty) continue;
          coverage += tw[k];
          if (tw[k] >= zWeight) z = depth_[taps[k]], zWeight = tw[k];
        }
        if (thick < 1e-4f * layer || z == kEmpty || weight <= 1e-6f) continue;
        const size_t at = size_t(y) * size_t(imageWidth) + size_t(x);
        if (sceneDepth && sceneDepth[at] < BufferDepth(p, z)) continue;  // the scene is in front
        const Vector3 tint = color / weight;
        normal = normal.sqrMagnitude() > 1e-12f ? normal.normalized() : Vector3(0, 0, -1);
        const float layers = thick / layer;
        // The scene behind, seen through the surface's slope.
        const float shift = settings.refraction * std::min(layers, 4.0f);
        const int rx = std::clamp(x - int(normal.x * shift), ix0, ix1 - 1);
        const int ry = std::clamp(y - int(normal.y * shift), iy0, iy1 - 1);
        const Color behind = eng::UnpackRGBA8(background_[size_t(ry - iy0) * size_t(bw) + size_t(rx - ix0)]);
        Vector3 eye(0, 0, -1);
        if (perspective) {
          const float ndx = (float(x - target.x0) + 0.5f) / float(vw) * 2 - 1;
          const float ndy = (float(y - target.y0) + 0.5f) / float(vh) * 2 - 1;
          eye = -ViewPoint(p, ndx, ndy, z).normalized();
        }
        float lit = 1.0f, spec = 0.0f;
        if (light.sqrMagnitude() > 0) {
          const float ndl = std::max(0.0f, Vector3::Dot(normal, light));
          lit = view.ambient.grayscale() + (1 - view.ambient.grayscale()) * ndl;
          const Vector3 half = (light + eye).normalized();
          spec = settings.specular * Power(std::max(0.0f, Vector3::Dot(normal, half)), settings.shininess);
        }
        const float facing = std::max(0.0f, Vector3::Dot(normal, eye));
        const float grazing = 1.0f - facing, grazing2 = grazing * grazing;
        const float fresnel = 0.02f + 0.98f * grazing2 * grazing2 * grazing;
        const float opacity = 1.0f - std::exp(-settings.absorption * layers);
        // The rim fades over the last buffer pixel, so the silhouette has no steps.
        const float edge = Smoothstep(settings.edge, layers) * Smoothstep(1.0f, coverage);
        const Color lightColor = view.lightColor;
        auto channel = [&](float base, float seen, float lc, float s) {
          const float body = seen * base * (1 - opacity) + base * lit * lc * opacity;
          const float surface = body * (1 - fresnel) + s * fresnel + spec * lc;
          return surface;
        };
        const Color before = rgba8 ? eng::UnpackRGBA8(image.rgba8()[at]) : image.Read(at);
        Color out(channel(tint.x, behind.r, lightColor.r, sky.r), channel(tint.y, behind.g, lightColor.g, sky.g),
                  channel(tint.z, behind.b, lightColor.b, sky.b), 1.0f);
        out = Color(before.r + (out.r - before.r) * edge, before.g + (out.g - before.g) * edge,
                    before.b + (out.b - before.b) * edge, std::max(before.a, edge));
        if (rgba8) image.rgba8()[at] = eng::PackRGBA8(out);
        else image.Write(at, out);
      }
  });
}

}  // namespace pkg::softbody
