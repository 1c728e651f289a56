#pragma once
#include "engine/scene/Behaviour.h"

namespace Kel {

// A marker component scenes may carry; it does nothing.
class UpdateInfo : public eng::Behaviour {
  ENG_TYPE(UpdateInfo, eng::Behaviour)

 public:
  void Start() override {}
  void Update() override {}
};

}  // namespace Kel
