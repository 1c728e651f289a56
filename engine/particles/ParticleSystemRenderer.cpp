/*
 * Turns the live particles into camera-facing quads and hands them to the draw list as one piece
 * of geometry. Each CollectDraws call orders the particle indices, rebuilds corner positions and
 * colours in world space for the given camera, and reuses texture coordinates and indices that
 * only grow. The draw item points into this component's own buffers, so another call overwrites
 * what an earlier item refers to.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

constexpr int kGradientSteps = 64;

float LargestScale(const Transform& t) {
  // Quads scale evenly, so one factor stands for a non-uniform or mirrored scale: (1, -3, 2) gives
  // 3.
  const Vector3 s = t.lossyScale();
  return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

}  // namespace

ENG_REGISTER(ParticleSystemRenderer) { ParticleSystemRenderer::DescribeFields(b); }

void ParticleSystemRenderer::DescribeFields(TypeBuilder<ParticleSystemRenderer>& b) {
  b.Field("sortMode", &ParticleSystemRenderer::sortMode_);
}

ParticleSystemRenderer::ParticleSystemRenderer() = default;
ParticleSystemRenderer::~ParticleSystemRenderer() = default;

ParticleSystem* ParticleSystemRenderer::system() const { return GetComponent<ParticleSystem>(); }

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* ps = system();
  // No particles means a zero-size box at the emitter; otherwise the box starts at the first
  // particle, so the emitter's own place is not pulled in.
  if (!ps || ps->particles().empty()) return Bounds(transform()->position(), Vector3::zero());
  const float scale = LargestScale(*transform());
  Bounds b(ps->WorldPosition(ps->particles().front()), Vector3::zero());
  float largest = 0.0f;
  for (const Particle& p : ps->particles()) {
    b.Encapsulate(ps->WorldPosition(p));
    largest = std::max(largest, std::fabs(p.size));
  }
  b.Expand(largest * scale);
  return b;
}

void ParticleSystemRenderer::GrowPattern(size_t quads) {
  // Four entries in uv_ make one quad. The buffers are not cut back, and a draw with fewer
  // particles uses just the front part.
  const size_t had = uv_.size() / 4;
  if (quads <= had) return;
  uv_.reserve(quads * 4);
  indices_.reserve(quads * 6);
  for (size_t q = had; q < quads; ++q) {
    // Corners: bottom-left, top-left, top-right, bottom-right as the camera sees them,
    // wound clockwise (front-facing).
    uv_.insert(uv_.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Quad 2 owns vertices 8 to 11 and gets indices 8, 9, 10 and 8, 10, 11.
    const uint32_t v = uint32_t(q * 4);
    indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
}

void ParticleSystemRenderer::CollectDraws(const Camera& camera, DrawList& list) {
  const ParticleSystem* ps = system();
  if (!ps) return;
  const std::vector<Particle>& particles = ps->particles();
  const size_t n = particles.size();
  // Going on with none would also leave lo and hi at opposite infinities, with no middle to sort
  // by.
  if (n == 0) return;

  const bool local = ps->simulationSpace() == ParticleSimulationSpace::Local;
  const Matrix4x4 toWorld = local ? transform()->localToWorldMatrix() : Matrix4x4::identity();
  const float scale = LargestScale(*transform());
  const Transform& eye = *camera.transform();
  const Vector3 right = eye.right(), up = eye.up(), forward = eye.forward(), eyePos = eye.position();

  // Colour over lifetime from a table, so each particle costs one lookup.
  const Gradient& gradient = ps->colorOverLifetime();
  std::array<Color, kGradientSteps + 1> tint;
  if (!gradient.empty())
    for (int i = 0; i <= kGradientSteps; ++i) tint[size_t(i)] = gradient.Evaluate(float(i) / kGradientSteps);

  order_.resize(n);
  for (size_t i = 0; i < n; ++i) order_[i] = uint32_t(i);
  // Particles are kept in emission order, oldest first.
  if (sortMode_ == ParticleSortMode::OldestInFront) std::reverse(order_.begin(), order_.end());
  positions_.resize(n * 4);
  if (sortMode_ == ParticleSortMode::Distance) {
    depth_.resize(n);
    for (size_t i = 0; i < n; ++i)
      depth_[i] = Vector3::Dot(toWorld.MultiplyPoint3x4(particles[i].position) - eyePos, forward);
    // Farthest first, so nearer quads blend over farther ones; the stable sort leaves equal depths
    // in emission order.
    std::stable_sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) { return depth_[a] > depth_[b]; });
  }

  GrowPattern(n);
  colors_.resize(n * 4);
  Vector3 lo = Vector3::positiveInfinity(), hi = Vector3::negativeInfinity();
  for (size_t k = 0; k < n; ++k) {
    const Particle& p = particles[order_[k]];
    const Vector3 c = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
    const float half = 0.5f * p.size * scale;
    const float angle = p.rotation * Mathf::Deg2Rad;
    const float cs = std::cos(angle), sn = std::sin(angle);
    // The quad's own axes, turned about the view direction.
    const Vector3 a = (right * cs + up * sn) * half;
    // At 90 degrees a points along up and b along minus right, so the bottom-left corner lands
    // bottom-right: a counter-clockwise turn on screen.
    const Vector3 b = (up * cs - right * sn) * half;
    Vector3* v = &positions_[k * 4];
    v[0] = c - a - b;
    v[1] = c - a + b;
    v[2] = c + a + b;
    v[3] = c + a - b;
    Color color = p.startColor;
    if (!gradient.empty()) {
      const float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
      // Rounds to the nearest entry: t = 0.3 gives 19.2 and takes 19, while t = 1 takes 64, the
      // extra last entry.
      color = color * tint[size_t(t * kGradientSteps + 0.5f)];
    }
    std::fill_n(&colors_[k * 4], 4, color);
    lo = Vector3::Min(lo, c);
    hi = Vector3::Max(hi, c);
  }

  Material* material = sharedMaterial();
  if (!material) {
    if (!defaultMaterial_) defaultMaterial_ = std::make_shared<Material>(Shader::Find("Particles/Standard Unlit"));
    material = defaultMaterial_.get();
  }
  // The pointers are taken after the buffers have their final size, since growing a vector can
  // move its data.
  DrawItem g;
  g.positions = positions_.data();
  g.uv = uv_.data();
  g.colors = colors_.data();
  g.vertexCount = int(n * 4);
  g.indices = indices_.data();
  g.indexCount = int(n * 6);
  // Marks where this system's requests begin, so only those get the shared distance, which is a
  // squared one.
  const size_t first = list.requests.size();
  list.AddGeometry(g, Matrix4x4::identity(), material, sortingLayerID(), sortingOrder());
  // Among the other transparent draws the system sorts by the middle of its particles.
  const float distance = ((lo + hi) * 0.5f - list.base.cameraPosition).sqrMagnitude();
  for (size_t i = first; i < list.requests.size(); ++i) list.requests[i].distance = distance;
}

}  // namespace eng
