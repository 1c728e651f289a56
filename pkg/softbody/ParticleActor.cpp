/*
 * Ties a set of solver slots to a component's life. The first successful enable loads the slots
 * and registers with the solver, later enables only activate again, disabling deactivates and
 * destroying gives the slots back. In between, the solver drives the steps, and the attachments
 * are applied at the start of each.
 */
#include "pkg/softbody/ParticleActor.h"

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/softbody/ParticleAttachment.h"
#include "pkg/softbody/ParticleSolver.h"

namespace pkg::softbody {

ENG_REGISTER(ParticleActor) {}

ParticleSolver* ParticleActor::solver() const { return solver_.get(); }

int ParticleActor::activeParticleCount() const {
  const ParticleSolver* s = solver();
  if (!s) return 0;
  int count = 0;
  for (int i : solverIndices_) count += s->IsActive(i);
  return count;
}

std::vector<int> ParticleActor::GroupParticles(const std::string& group) const {
  std::vector<int> out;
  if (!group.empty()) return out;
  out.resize(solverIndices_.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = int(i);
  return out;
}

void ParticleActor::AddForce(const eng::Vector3& force, eng::ForceMode mode) {
  ParticleSolver* s = solver();
  if (!s) return;
  const eng::Vector3 local = s->transform()->worldToLocalMatrix().MultiplyVector(force);
  float mass = 0;
  for (int i : solverIndices_)
    if (s->IsActive(i) && s->invMasses()[size_t(i)] > 0) mass += 1.0f / s->invMasses()[size_t(i)];
  // Only active particles with a finite mass share the push; without one there is no total to
  // divide by.
  if (mass <= 0) return;
  for (int i : solverIndices_) {
    const float w = s->IsActive(i) ? s->invMasses()[size_t(i)] : 0.0f;
    if (w <= 0) continue;
    const float m = 1.0f / w;
    switch (mode) {
      case eng::ForceMode::Force:
        // Predict multiplies external forces by the inverse mass, so a share of m / mass gives
        // every particle the same acceleration. With masses 1 and 3 and a force of 8 the shares
        // are 2 and 6, and both accelerate by 2.
        s->externalForces()[size_t(i)] += eng::Vector4(local * (m / mass));
        break;
      case eng::ForceMode::Acceleration:
        s->externalForces()[size_t(i)] += eng::Vector4(local * m);
        break;
      case eng::ForceMode::Impulse:
        s->velocities()[size_t(i)] += eng::Vector4(local / mass);
        break;
      case eng::ForceMode::VelocityChange:
        s->velocities()[size_t(i)] += eng::Vector4(local);
        break;
    }
  }
}

void ParticleActor::OnEnable() {
  if (!solver_) {
    ParticleSolver* found = GetComponentInParent<ParticleSolver>();
    if (!found) {
      eng::Console::Error(std::string(GetType().name()) + " '" + gameObject()->name() +
                          "': no ParticleSolver on it or above it");
      return;
    }
    solver_ = eng::Ref<ParticleSolver>(found);
  }
  ParticleSolver& s = *solver_;
  if (!loaded_) {
    // A failed load leaves the actor unregistered and loaded_ false, so the next enable tries
    // again.
    loaded_ = Load(s);
    if (!loaded_) return;
    s.AddActor(this);
  }
  Activated(s);
  MarkPlaced();
}

void ParticleActor::OnDisable() {
  if (ParticleSolver* s = solver(); s && loaded_) Deactivated(*s);
}

void ParticleActor::OnDestroy() {
  if (ParticleSolver* s = solver(); s && loaded_) {
    // Before Free, while the slots still belong to this actor.
    Unloaded(*s);
    s->Free(solverIndices_);
    s->RemoveActor(this);
  }
  solverIndices_.clear();
  loaded_ = false;
}

void ParticleActor::Deactivated(ParticleSolver& solver) {
  for (int i : solverIndices_) solver.Deactivate(i);
}

// Nothing is freed here, since the slots go with the solver; with solver_ empty, OnDestroy later
// skips giving them back.
void ParticleActor::DropSolver() {
  solver_.Reset();
  solverIndices_.clear();
  loaded_ = false;
}

void ParticleActor::BeginStep(float) {
  if (ParticleSolver* s = solver()) ApplyAttachments(*s);
}

void ParticleActor::ApplyAttachments(ParticleSolver& s) {
  attachments_.clear();
  gameObject()->GetComponents(attachments_);
  for (ParticleAttachment* attachment : attachments_)
    if (attachment->isActiveAndEnabled()) attachment->Apply(*this, s);
}

}  // namespace pkg::softbody
