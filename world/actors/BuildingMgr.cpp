/*
 * Tracks the scene's buildings and hands each its saved data. Buildings register first; Begin then
 * loads the records once and passes them on, and Save writes the same shared data back.
 */
#include "world/actors/BuildingMgr.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "world/idle/IdleWorld.h"
#include "world/saves/HouseData.h"
#include "world/saves/SaveDataMgr.h"

namespace Kel {

ENG_REGISTER(BuildingMgr) { BuildingMgr::DescribeFields(b); }

void BuildingMgr::DescribeFields(eng::TypeBuilder<BuildingMgr>& b) {
  b.Field("_playerBuiltRatio", &BuildingMgr::_playerBuiltRatio);
}

void BuildingMgr::RegisterBuilding(IBuilding* building) {
  if (!building || !building->BuildingComponent()) return;
  // A dead entry does not count as known, because a new building may be allocated at an old one's
  // address.
  const bool known = std::any_of(_buildings.begin(), _buildings.end(),
                                 [&](const Registered& r) { return r.building == building && r.alive; });
  if (!known) _buildings.push_back({building, eng::Ref<eng::Component>(building->BuildingComponent())});
}

std::vector<IBuilding*> BuildingMgr::Buildings() const {
  std::vector<IBuilding*> out;
  for (const Registered& r : _buildings)
    if (r.alive) out.push_back(r.building);
  return out;
}

void BuildingMgr::Begin() {
  if (m_isBegan) return;
  // Set before the loop, so a nested call to Begin returns at once.
  m_isBegan = true;
  _allData = SaveDataMgr::Instance().Load<AllBuildingData>(SaveDataMgr::IDLE_BUILDINGS_KEY);
  for (IBuilding* building : Buildings()) {
    if (building->BuildingType() != EBuildingType::House) {
      building->Begin(std::any());
      continue;
    }
    // The reference points into the map, so a record created below is also stored there and
    // reaches the next Save.
    std::shared_ptr<HouseData>& record = _allData->houseDataDic[building->ID()];
    if (!record) record = std::make_shared<HouseData>();
    building->Begin(record);
  }
}

void BuildingMgr::Save() {
  // Before Begin there is no data, and stored records stay untouched.
  if (_allData) SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_BUILDINGS_KEY, _allData);
}

void BuildingMgr::Init() { IdleWorld::Install(); }

}  // namespace Kel
