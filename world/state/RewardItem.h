#pragma once
#include <cstdint>

#include "world/state/EMaterialsType.h"

namespace Kel {

// What clearing an item or opening a box pays (or costs): an amount of one material, and
// for an item type the ingredient item's id.
struct RewardItem {
  EMaterialsType rewardType = EMaterialsType::KGold;
  int32_t rewardNum = 0;
  int32_t rewardId = 0;
};

}  // namespace Kel
