#pragma once
#include "engine/scene/Behaviour.h"

namespace Kel {

// Wipes the local preferences once whenever the application's version changes (a first
// run included), before anything of its scene starts and reads them.
class UpdateVersionClearPrefs : public eng::Behaviour {
  ENG_TYPE(UpdateVersionClearPrefs, eng::Behaviour)

 public:
  static constexpr const char* KEY_VERSION = "PLAYER_PREFS_VERSION";

  void Awake() override;
};

}  // namespace Kel
