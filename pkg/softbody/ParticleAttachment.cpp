/*
 * Remembers where each held particle sits in the target's space and, at each step, sends that
 * point through the target's present pose into solver space as a pin or a pull. Retargeting, a new
 * group or freshly placed particles only make the binding stale; the next Apply with a target
 * rebuilds it.
 */
#include "pkg/softbody/ParticleAttachment.h"

#include "engine/scene/Transform.h"
#include "pkg/softbody/ParticleActor.h"
#include "pkg/softbody/ParticleSolver.h"

namespace pkg::softbody {

ENG_REGISTER(ParticleAttachment) { ParticleAttachment::DescribeFields(b); }

void ParticleAttachment::DescribeFields(eng::TypeBuilder<ParticleAttachment>& b) {
  b.Field("target", &ParticleAttachment::target_)
      .Field("particleGroup", &ParticleAttachment::particleGroup_)
      .Field("attachmentType", &ParticleAttachment::attachmentType_)
      .Field("stiffness", &ParticleAttachment::stiffness_);
}

void ParticleAttachment::SetTarget(eng::Transform* target) {
  target_ = eng::Ref<eng::Transform>(target);
  bound_ = false;
}

void ParticleAttachment::SetParticleGroup(std::string group) {
  particleGroup_ = std::move(group);
  bound_ = false;
}

void ParticleAttachment::Bind(ParticleActor& actor, ParticleSolver& solver) {
  particles_ = actor.GroupParticles(particleGroup_);
  offsets_.clear();
  // Solver space to world, then world to target. Apply goes the opposite way, so an unmoved target
  // gives back the bound point.
  const eng::Matrix4x4 toTarget = target_->worldToLocalMatrix() * solver.transform()->localToWorldMatrix();
  const auto& indices = actor.solverIndices();
  for (int p : particles_) {
    const eng::Vector4& x = solver.positions()[size_t(indices[size_t(p)])];
    // One entry for each of particles_, which keeps offsets_[k] and particles_[k] a pair.
    offsets_.push_back(toTarget.MultiplyPoint3x4(eng::Vector3(x.x, x.y, x.z)));
  }
  bound_ = true;
  boundPlacement_ = actor.placement();
}

void ParticleAttachment::Apply(ParticleActor& actor, ParticleSolver& solver) {
  if (!target_) return;
  if (!bound_ || boundPlacement_ != actor.placement()) Bind(actor, solver);
  const eng::Matrix4x4 toSolver = solver.transform()->worldToLocalMatrix() * target_->localToWorldMatrix();
  const auto& indices = actor.solverIndices();
  // The group may hold inactive particles too; Pin and Pull ignore those.
  for (size_t k = 0; k < particles_.size(); ++k) {
    const size_t p = size_t(particles_[k]);
    if (p >= indices.size()) continue;
    const eng::Vector3 point = toSolver.MultiplyPoint3x4(offsets_[k]);
    if (attachmentType_ == AttachmentType::Static)
      solver.Pin(indices[p], point);
    else
      solver.Pull(indices[p], point, stiffness_);
  }
}

}  // namespace pkg::softbody
