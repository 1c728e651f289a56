#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Transform;
}

namespace pkg::softbody {

class ParticleActor;
class ParticleSolver;

// Holds a group of an actor's particles (on the same object) to a target transform. When it
// binds (at the first step after it is enabled, retargeted or the actor's particles were
// placed anew) it keeps where each particle sits in the target's space; from then on a
// static attachment carries the particles rigidly with the target, a dynamic one pulls them
// there with its stiffness, so the rest of the body can still stretch away.
class ParticleAttachment : public eng::Behaviour {
  ENG_TYPE(ParticleAttachment, eng::Behaviour)

 public:
  enum class AttachmentType { Static = 0, Dynamic = 1 };

  static void DescribeFields(eng::TypeBuilder<ParticleAttachment>& b);

  eng::Transform* target() const { return target_.get(); }
  void SetTarget(eng::Transform* target);
  // A group of the actor's particles; empty: all of them.
  const std::string& particleGroup() const { return particleGroup_; }
  void SetParticleGroup(std::string group);
  AttachmentType attachmentType() const { return attachmentType_; }
  void SetAttachmentType(AttachmentType type) { attachmentType_ = type; }
  // Dynamic: share of the gap closed per step, 0..1.
  float stiffness() const { return stiffness_; }
  void SetStiffness(float s) { stiffness_ = s < 0 ? 0 : (s > 1 ? 1 : s); }
  bool isBound() const { return bound_; }
  // Actor indices of the held particles (after binding).
  const std::vector<int>& particles() const { return particles_; }

  // Called by the actor in each step.
  void Apply(ParticleActor& actor, ParticleSolver& solver);

  void OnEnable() override { bound_ = false; }
  void OnDisable() override { bound_ = false; }

 private:
  void Bind(ParticleActor& actor, ParticleSolver& solver);

  eng::Ref<eng::Transform> target_;
  std::string particleGroup_;
  AttachmentType attachmentType_ = AttachmentType::Static;
  float stiffness_ = 1.0f;
  bool bound_ = false;
  int64_t boundPlacement_ = -1;
  std::vector<int> particles_;
  std::vector<eng::Vector3> offsets_;  // in the target's space
};

}  // namespace pkg::softbody
