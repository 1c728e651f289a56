/*
 * Turns finger rays into spring forces on particles. Grab picks a particle and stores its distance
 * along the ray, Drag moves the world-space target at that fixed distance, and ApplySprings turns
 * the targets into external forces. The solver clears those after each step, so ApplySprings has
 * to run again before the next.
 */
#include "pkg/softbody/ParticlePicker.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Transform.h"
#include "pkg/softbody/ParticleSolver.h"

namespace pkg::softbody {

using eng::Vector3;

void ParticlePicker::SetSolver(ParticleSolver* solver) {
  solver_ = eng::Ref<ParticleSolver>(solver);
  // Held indices mean nothing in another solver.
  grabs_.clear();
}

ParticlePicker::Hit ParticlePicker::Pick(const ParticleSolver& solver, const eng::Ray& ray, float radiusScale) {
  const eng::Matrix4x4 toWorld = solver.transform()->localToWorldMatrix();
  float bestDistance2 = std::numeric_limits<float>::max(), bestAlong = std::numeric_limits<float>::max();
  Hit hit;
  for (int i : solver.activeParticles()) {
    const eng::Vector4& local = solver.renderablePositions()[size_t(i)];
    const Vector3 p = toWorld.MultiplyPoint3x4(Vector3(local.x, local.y, local.z));
    // Clamped at the origin, so a particle behind it is measured from the origin itself. The
    // result is a distance only for a ray direction of unit length.
    const float along = std::max(0.0f, Vector3::Dot(p - ray.origin(), ray.direction()));
    const float d2 = (p - ray.GetPoint(along)).sqrMagnitude();
    const float r = solver.principalRadii()[size_t(i)].x * radiusScale;
    if (d2 <= r * r && d2 < bestDistance2 && along < bestAlong) {
      bestDistance2 = d2;
      bestAlong = along;
      hit.particleIndex = i;
      hit.distance = along;
    }
  }
  if (hit.particleIndex >= 0) hit.point = ray.GetPoint(hit.distance);
  return hit;
}

bool ParticlePicker::Grab(int finger, const eng::Ray& ray) {
  // Dropped before the pick, so a miss leaves the finger empty.
  grabs_.erase(finger);
  ParticleSolver* s = solver();
  if (!s) return false;
  const Hit hit = Pick(*s, ray, radiusScale);
  if (hit.particleIndex < 0) return false;
  grabs_[finger] = {hit.particleIndex, hit.distance, hit.point};
  return true;
}

void ParticlePicker::Drag(int finger, const eng::Ray& ray) {
  auto it = grabs_.find(finger);
  if (it != grabs_.end()) it->second.target = ray.GetPoint(it->second.distance);
}

void ParticlePicker::Release(int finger) { grabs_.erase(finger); }

int ParticlePicker::GrabbedParticle(int finger) const {
  auto it = grabs_.find(finger);
  return it == grabs_.end() ? -1 : it->second.particle;
}

eng::Vector4 ParticlePicker::SpringForce(const ParticleSolver& solver, int particle, const Vector3& target,
                                         float stiffness, float damping) {
  if (particle < 0 || particle >= solver.particleCount()) return {};
  const float w = solver.invMasses()[size_t(particle)];
  if (w <= 0) return {};
  const eng::Vector4& p = solver.positions()[size_t(particle)];
  const eng::Vector4& v = solver.velocities()[size_t(particle)];
  // Divided by the inverse mass because Predict multiplies by it, so heavy and light particles
  // answer alike: at rest, a gap of 0.1 with stiffness 500 and w 2 gives 25, an acceleration of
  // 50.
  const Vector3 force = ((target - Vector3(p.x, p.y, p.z)) * stiffness - Vector3(v.x, v.y, v.z) * damping) / w;
  return eng::Vector4(force);
}

void ParticlePicker::ApplySprings() {
  ParticleSolver* s = solver();
  if (!s) return;
  const eng::Matrix4x4 toLocal = s->transform()->worldToLocalMatrix();
  for (const auto& [finger, grab] : grabs_) {
    if (!s->IsActive(grab.particle)) continue;
    // Assigned, not added: it replaces a force written earlier, and with two fingers on one
    // particle the higher id wins.
    s->externalForces()[size_t(grab.particle)] =
        SpringForce(*s, grab.particle, toLocal.MultiplyPoint3x4(grab.target), springStiffness, springDamping);
  }
}

}  // namespace pkg::softbody
