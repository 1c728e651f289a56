#pragma once
#include "engine/scene/Behaviour.h"

namespace Kel {

// The first scene's only job: once it starts, the scene "init" loads in the background and
// replaces everything loaded.
class InitLoader : public eng::Behaviour {
  ENG_TYPE(InitLoader, eng::Behaviour)

 public:
  static constexpr const char* kInitScene = "init";

  void Start() override;
};

}  // namespace Kel
