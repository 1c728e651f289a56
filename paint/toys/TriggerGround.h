#pragma once
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace eng {
class Collider;
}

namespace Kel {

// On a toy's trigger: reports each contact with a collider tagged "ParticleCollider" (the
// ground of the end scene and the other colliders of the particle simulation). Every
// contact reports again; a listener that wants one landing ignores the repeats.
class TriggerGround : public eng::Behaviour {
  ENG_TYPE(TriggerGround, eng::Behaviour)

 public:
  static constexpr const char* kGroundTag = "ParticleCollider";

  eng::UIEvent<eng::Collider*> TriggerGroundEvent;

  void OnTriggerEnter(eng::Collider* other) override;
};

}  // namespace Kel
