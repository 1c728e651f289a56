/*
 * Runs a fluid source on a fixed set of slots, each of them in either alive_ or free_ once the
 * emitter is activated. A step refreshes the material, retires old particles and then emits, so a
 * slot freed by age can be refilled at once. Each point of the shape keeps its own distance
 * counter in travelled_, and every full spacing on it becomes a particle through Spawn, the path
 * EmitParticle takes as well.
 */
#include "pkg/softbody/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/softbody/ParticleSolver.h"

namespace pkg::softbody {

using eng::Vector3;

ENG_REGISTER(ParticleEmitter) { ParticleEmitter::DescribeFields(b); }

void ParticleEmitter::DescribeFields(eng::TypeBuilder<ParticleEmitter>& b) {
  b.Field("blueprint", &ParticleEmitter::blueprint_)
      .Field("speed", &ParticleEmitter::speed_)
      .Field("lifespan", &ParticleEmitter::lifespan_)
      .Field("randomVelocity", &ParticleEmitter::randomVelocity_)
      .Field("useShapeColor", &ParticleEmitter::useShapeColor_);
}

EmitterShape* ParticleEmitter::shape() const {
  if (!gameObject()) return nullptr;
  if (auto* own = GetComponent<EmitterShape>()) return own;
  return GetComponentInChildren<EmitterShape>();
}

float ParticleEmitter::EmissionRate() const {
  const float spacing = std::max(blueprint_.particleSpacing, 1e-4f);
  size_t points = 1;
  if (const EmitterShape* s = shape()) {
    std::vector<EmitterShape::EmitPoint> p;
    s->GeneratePoints(spacing, p);
    points = p.size();
  }
  // One particle per point and spacing travelled: 10 points at 2 m/s with a spacing of 0.1 give
  // 200 a second.
  return float(points) * speed_ / spacing;
}

bool ParticleEmitter::Load(ParticleSolver& solver) {
  const int capacity = std::max(blueprint_.capacity, 0);
  if (capacity == 0) return false;
  solverIndices_ = solver.Allocate(this, capacity);
  material_ = solver.AddFluidMaterial(blueprint_);
  const float invMass = 1.0f / std::max(blueprint_.mass(), 1e-9f);
  int top = 0;
  for (int i : solverIndices_) {
    solver.SetParticleKind(i, blueprint_.radius(), invMass, material_);
    top = std::max(top, i);
  }
  // A table by solver index, just long enough for the highest slot: slots 4 and 7 make 8 entries,
  // where 4 leads to 0, 7 leads to 1 and the rest stay -1.
  actorIndex_.assign(size_t(top) + 1, -1);
  for (size_t k = 0; k < solverIndices_.size(); ++k) actorIndex_[size_t(solverIndices_[k])] = int(k);
  age_.assign(solverIndices_.size(), 0.0f);
  return true;
}

void ParticleEmitter::Activated(ParticleSolver&) {
  alive_.clear();
  // Reversed because Spawn takes from the back: the first of solverIndices_ goes out first.
  free_.assign(solverIndices_.rbegin(), solverIndices_.rend());
  travelled_.clear();
}

void ParticleEmitter::Deactivated(ParticleSolver& solver) {
  ParticleActor::Deactivated(solver);
  alive_.clear();
  free_.assign(solverIndices_.rbegin(), solverIndices_.rend());
}

void ParticleEmitter::Unloaded(ParticleSolver& solver) {
  solver.RemoveFluidMaterial(material_);
  // With -1, BeginStep and EmitParticle return before they touch a material that is gone.
  material_ = -1;
}

void ParticleEmitter::KillAll() {
  ParticleSolver* s = solver();
  if (!s) return;
  for (int i : alive_) s->Deactivate(i);
  alive_.clear();
  free_.assign(solverIndices_.rbegin(), solverIndices_.rend());
}

void ParticleEmitter::BeginStep(float dt) {
  ParticleActor::BeginStep(dt);
  ParticleSolver* s = solver();
  if (!s || material_ < 0) return;
  s->UpdateFluidMaterial(material_, blueprint_);
  Age(*s, dt);
  Emit(*s, dt);
}

void ParticleEmitter::Age(ParticleSolver& solver, float dt) {
  for (int i : alive_) age_[size_t(actorIndex_[size_t(i)])] += dt;
  if (lifespan_ <= 0) return;
  // erase_if keeps the order of those that stay, which alive_ promises to its readers.
  std::erase_if(alive_, [&](int i) {
    if (age_[size_t(actorIndex_[size_t(i)])] <= lifespan_) return false;
    solver.Deactivate(i);
    free_.push_back(i);
    return true;
  });
}

void ParticleEmitter::Emit(ParticleSolver& solver, float dt) {
  if (speed_ <= 0) return;
  const float spacing = std::max(blueprint_.particleSpacing, 1e-4f);
  const EmitterShape* emitterShape = shape();
  if (emitterShape) {
    emitterShape->GeneratePoints(spacing, points_);
  } else {
    points_.assign(1, {Vector3::zero(), Vector3::forward()});
  }
  // With a spacing of 0.1 the first three counters start at 0.1, about 0.038 and about 0.076, so
  // the first point emits in its first step and the others need some travel.
  if (travelled_.size() != points_.size() || pointsSpacing_ != spacing) {
    // The first particles leave at once, the streams out of step so they do not come out
    // as stacked rings.
    travelled_.resize(points_.size());
    for (size_t k = 0; k < points_.size(); ++k)
      travelled_[k] = spacing * (1.0f - 0.999f * std::fmod(float(k) * 0.618034f, 1.0f));
    pointsSpacing_ = spacing;
  }
  const eng::Transform* from = emitterShape ? emitterShape->transform() : transform();
  const eng::Matrix4x4 toSolver = solver.transform()->worldToLocalMatrix() * from->localToWorldMatrix();
  auto random = [this] {  // -1..1, repeatable
    noise_ = noise_ * 1664525u + 1013904223u;
    return float(noise_ >> 8) / float(1 << 23) - 1.0f;
  };
  for (size_t k = 0; k < points_.size(); ++k) {
    travelled_[k] += speed_ * dt;
    const Vector3 origin = toSolver.MultiplyPoint3x4(points_[k].position);
    const Vector3 direction = toSolver.MultiplyVector(points_[k].direction).normalized();
    // At a spacing of 0.1, a counter of 0.05 that gains 0.2 emits twice, 0.15 and 0.05 along the
    // stream, and keeps 0.05. What is left on the counter sets place and age as if the particle
    // had left in the middle of the step, so the spacing holds at any step length.
    while (travelled_[k] >= spacing) {
      if (free_.empty()) return;
      travelled_[k] -= spacing;
      // A hair of jitter keeps the stream from stacking in perfect columns.
      const Vector3 jitter = Vector3(random(), random(), random()) * (spacing * 0.01f);
      const Vector3 velocity = direction * speed_ + Vector3(random(), random(), random()) * randomVelocity_;
      Spawn(solver, origin + direction * travelled_[k] + jitter, velocity, travelled_[k] / speed_);
    }
  }
}

bool ParticleEmitter::EmitParticle(const Vector3& position, const Vector3& velocity) {
  ParticleSolver* s = solver();
  // free_ is checked here because Spawn takes its last entry without looking.
  if (!s || !isActiveAndEnabled() || free_.empty() || material_ < 0) return false;
  Spawn(*s, position, velocity, 0.0f);
  return true;
}

void ParticleEmitter::Spawn(ParticleSolver& solver, const Vector3& position, const Vector3& velocity, float age) {
  const int i = free_.back();
  free_.pop_back();
  const EmitterShape* emitterShape = useShapeColor_ ? shape() : nullptr;
  // Set anew for each particle, so a blueprint changed since Load reaches the ones that follow.
  solver.SetParticleKind(i, blueprint_.radius(), 1.0f / std::max(blueprint_.mass(), 1e-9f), material_);
  solver.PlaceParticle(i, position, velocity);
  solver.colors()[size_t(i)] = emitterShape ? emitterShape->color() : blueprint_.color;
  solver.userData()[size_t(i)] = blueprint_.diffusionData;
  solver.Activate(i);
  age_[size_t(actorIndex_[size_t(i)])] = age;
  alive_.push_back(i);
}

}  // namespace pkg::softbody
