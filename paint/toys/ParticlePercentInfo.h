#pragma once
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// The covered share at which powder sprinkled on this paint model counts as finished.
class ParticlePercentInfo : public eng::Behaviour {
  ENG_TYPE(ParticlePercentInfo, eng::Behaviour)

 public:
  float percent = 0.03f;
};

}  // namespace Kel
