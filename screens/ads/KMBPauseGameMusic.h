#pragma once
#include "engine/scene/Behaviour.h"

namespace Kel {

// A publisher hook that scenes may carry; it does nothing in this game.
class KMBPauseGameMusic : public eng::Behaviour {
  ENG_TYPE(KMBPauseGameMusic, eng::Behaviour)
};

}  // namespace Kel
