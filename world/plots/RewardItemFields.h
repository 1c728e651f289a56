#pragma once
#include "engine/object/TypeRegistry.h"
#include "world/state/RewardItem.h"

// Rewards and costs in registered fields, authored as {"rewardType": kind, "rewardNum": n,
// "rewardId": ingredient item id}.
template <>
struct eng::StructTraits<Kel::RewardItem> {
  static constexpr const char* kTypeName = "RewardItem";
  static void Describe(eng::TypeBuilder<Kel::RewardItem>& b) {
    b.Field("rewardType", &Kel::RewardItem::rewardType)
        .Field("rewardNum", &Kel::RewardItem::rewardNum)
        .Field("rewardId", &Kel::RewardItem::rewardId);
  }
};
