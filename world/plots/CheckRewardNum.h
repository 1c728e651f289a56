#pragma once
#include "engine/scene/Behaviour.h"

namespace Kel {

// A marker on authored reward objects; it has no behaviour.
class CheckRewardNum : public eng::Behaviour {
  ENG_TYPE(CheckRewardNum, eng::Behaviour)
};

}  // namespace Kel
