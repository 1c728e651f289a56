/*
 * Passes the scene-state controller's begin, save and lookup calls on to the plot, building and
 * worker managers. Each call looks its manager up afresh and does nothing, or answers null or
 * false, when there is none.
 */
#include "world/idle/IdleWorld.h"

#include <memory>
#include <typeinfo>

#include "world/actors/BuildingMgr.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/players/PlayerMgr.h"
#include "world/plots/AreaItem.h"
#include "world/plots/ClearItem.h"
#include "world/plots/PlotAreaMgr.h"

namespace Kel {

// LevelMgr::IdleWorld() hands back a plain IIdleWorld while nothing is installed, so an exact type
// match means the place is free. A derived world, this one included, fails the match and stays, so
// repeated calls change nothing.
void IdleWorld::Install() {
  IIdleWorld& installed = LevelMgr::IdleWorld();
  if (typeid(installed) == typeid(IIdleWorld)) LevelMgr::SetIdleWorld(std::make_shared<IdleWorld>());
}

void IdleWorld::BeginPlots() {
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->Begin();
}

void IdleWorld::BeginBuildings() {
  if (BuildingMgr* buildings = BuildingMgr::Instance()) buildings->Begin();
}

void IdleWorld::BeginWorkers() {
  if (PlayerMgr* players = PlayerMgr::Instance()) players->Begin();
}

void IdleWorld::SaveWorkers() {
  if (PlayerMgr* players = PlayerMgr::Instance()) players->Save();
}

void IdleWorld::SaveBuildings() {
  if (BuildingMgr* buildings = BuildingMgr::Instance()) buildings->Save();
}

void IdleWorld::SavePlots() {
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->Save();
}

eng::Component* IdleWorld::RandomPlayerInMap() {
  PlayerMgr* players = PlayerMgr::Instance();
  return players ? players->RandomPlayerInMap() : nullptr;
}

bool IdleWorld::IsGuideBoxCell(const eng::Vector2Int& cell) {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  AreaItem* area = plots ? plots->GetAreaItemByIndex(cell) : nullptr;
  // A null plots leaves area null, so the neighbour check at the end is never reached without a
  // manager.
  return area && area->clearItem && area->clearItem->clearItemType == EClearItemType::KBoxItem &&
         plots->CheckAroundHaveEmptyInDir4(cell);
}

}  // namespace Kel
