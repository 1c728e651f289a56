#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "world/actors/BuildingAttributes.h"
#include "world/saves/HouseData.h"
#include "world/state/RewardItem.h"

namespace Kel {

class BuiltItem;
class HouseUI;
class Player;

// A house's tuning and progress: its footprint, costs and build time, its saved record, and
// the workers building it.
class HouseAttributes : public BuildingAttributes {
  ENG_TYPE(HouseAttributes, BuildingAttributes)

 public:
  eng::Vector3 _houseAnchor;              // centre of the footprint, in the house's space
  eng::Vector3 _houseSize{1, 1, 0};       // x and z across the footprint
  eng::Ref<BuiltItem> _builtItem;
  eng::Ref<HouseUI> _houseUI;
  std::vector<RewardItem> _costItems;
  float _builtDuration = 30;              // seconds of build progress
  std::shared_ptr<HouseData> houseData;
  eng::Vector2Int MinMapPos;
  eng::Vector2Int MaxMapPos;              // inclusive
  eng::Ref<Player> ComingBuiltPlayer;     // the worker last sent to build it

  const std::vector<RewardItem>& CostItems() const { return _costItems; }
  int GetBuiltPlayerCount() const;
  void AddBuiltPlayer(Player* player);
  void RemoveBuiltPlayer(Player* player);
  void RemoveAllBuiltPlayers();
  // Each builder adds 1 % of the building manager's bonus to the build speed.
  float GetCurrentBuiltRatio() const;

  static void DescribeFields(eng::TypeBuilder<HouseAttributes>& b);

 private:
  std::vector<eng::Ref<Player>> _builtPlayers;
};

}  // namespace Kel
