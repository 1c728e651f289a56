/*
 * Keeps the workers building one house free of duplicates and turns their number into the
 * build-speed ratio. A reference can go empty while still in the list, so the count takes only the
 * live ones.
 */
#include "world/houses/HouseAttributes.h"

#include <algorithm>

#include "world/actors/BuildingMgr.h"
#include "world/houses/BuiltItem.h"
#include "world/houses/HouseUI.h"
#include "world/players/Player.h"
#include "world/plots/RewardItemFields.h"

namespace Kel {

ENG_REGISTER(HouseAttributes) { HouseAttributes::DescribeFields(b); }

void HouseAttributes::DescribeFields(eng::TypeBuilder<HouseAttributes>& b) {
  b.Field("_houseAnchor", &HouseAttributes::_houseAnchor)
      .Field("_houseSize", &HouseAttributes::_houseSize)
      .Field("_builtItem", &HouseAttributes::_builtItem)
      .Field("_houseUI", &HouseAttributes::_houseUI)
      .Field("_costItems", &HouseAttributes::_costItems)
      .Field("_builtDuration", &HouseAttributes::_builtDuration);
}

int HouseAttributes::GetBuiltPlayerCount() const {
  return static_cast<int>(std::count_if(_builtPlayers.begin(), _builtPlayers.end(), [](const auto& p) { return bool(p); }));
}

void HouseAttributes::AddBuiltPlayer(Player* player) {
  if (!player) return;
  if (std::any_of(_builtPlayers.begin(), _builtPlayers.end(), [&](const auto& p) { return p.get() == player; })) return;
  _builtPlayers.emplace_back(player);
}

// Sweeps out empty references along with the given worker, so entries whose worker is gone do not
// pile up.
void HouseAttributes::RemoveBuiltPlayer(Player* player) {
  if (!player) return;
  std::erase_if(_builtPlayers, [&](const eng::Ref<Player>& p) { return p.get() == player || !p; });
}

void HouseAttributes::RemoveAllBuiltPlayers() { _builtPlayers.clear(); }

// With 3 live builders and a manager bonus of 5 this gives 3 * 0.01 * 5 = 0.15, and no builders
// give 0. The 5 in the code applies only while there is no building manager.
float HouseAttributes::GetCurrentBuiltRatio() const {
  const BuildingMgr* buildings = BuildingMgr::Instance();
  const float bonus = buildings ? buildings->PlayerBuiltRatio() : 5.0f;
  return static_cast<float>(GetBuiltPlayerCount()) * 0.01f * bonus;
}

}  // namespace Kel
