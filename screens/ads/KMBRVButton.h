#pragma once
#include "engine/scene/Behaviour.h"

namespace Kel {

// A publisher's rewarded-ad button that scenes may carry; it does nothing in this game.
class KMBRVButton : public eng::Behaviour {
  ENG_TYPE(KMBRVButton, eng::Behaviour)

 public:
  struct RVResult {
    static constexpr int NotReady = 0;
    static constexpr int HasRewarded = 1;
    static constexpr int Reward = 2;
    static constexpr int Cancel = 3;
  };
};

}  // namespace Kel
