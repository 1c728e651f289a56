/*
 * Passes the calls the level makes on the idle world to three scene singletons for plots,
 * buildings and workers. Each call looks its singleton up anew and does nothing, or answers null
 * or false, while that manager is absent. No state is kept here.
 */
#include "world/level/SceneIdleWorld.h"

#include "world/actors/BuildingMgr.h"
#include "world/players/Player.h"
#include "world/players/PlayerMgr.h"
#include "world/plots/AreaItem.h"
#include "world/plots/ClearItem.h"
#include "world/plots/PlotAreaMgr.h"

namespace Kel {

void SceneIdleWorld::BeginPlots() {
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->Begin();
}

void SceneIdleWorld::BeginBuildings() {
  if (BuildingMgr* buildings = BuildingMgr::Instance()) buildings->Begin();
}

void SceneIdleWorld::BeginWorkers() {
  if (PlayerMgr* players = PlayerMgr::Instance()) players->Begin();
}

void SceneIdleWorld::SaveWorkers() {
  if (PlayerMgr* players = PlayerMgr::Instance()) players->Save();
}

void SceneIdleWorld::SaveBuildings() {
  if (BuildingMgr* buildings = BuildingMgr::Instance()) buildings->Save();
}

void SceneIdleWorld::SavePlots() {
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->Save();
}

eng::Component* SceneIdleWorld::RandomPlayerInMap() {
  PlayerMgr* players = PlayerMgr::Instance();
  return players ? players->RandomPlayerInMap() : nullptr;
}

bool SceneIdleWorld::IsGuideBoxCell(const eng::Vector2Int& cell) {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  const AreaItem* area = plots ? plots->GetAreaItemByIndex(cell) : nullptr;
  // True for a cell that holds a box and has an empty cell in one of the four directions. A
  // non-null area implies a non-null plots, so the last call needs no check of its own.
  return area && area->clearItem && area->clearItem->clearItemType == EClearItemType::KBoxItem &&
         plots->CheckAroundHaveEmptyInDir4(cell);
}

}  // namespace Kel
