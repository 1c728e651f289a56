#pragma once
#include "world/state/RewardItem.h"

namespace Kel {

// The page data of the ingredient window: what the opened reward box gave.
struct BoxAwardViewData {
  RewardItem rewardItem;
};

}  // namespace Kel
