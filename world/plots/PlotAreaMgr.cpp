/*
 * Keeps the running map of the idle world: a flat array of cells, a grid of walkable flags beside
 * it, and the saved clearing records. Begin sizes the map from the configuration, loads the
 * records and lets the cells set themselves up. A cell counts as free when it is walkable and its
 * type is KNone, so code that occupies a cell changes both, as SetBuildingAreaItems does. The
 * searches for the nearest job, free cell or building cell share RingSearch, while the routes come
 * from the grid path finder.
 */
#include "world/plots/PlotAreaMgr.h"

#include <algorithm>
#include <cmath>

#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/scene/Transform.h"
#include "world/actors/IBuilding.h"
#include "world/houses/House.h"
#include "world/idle/IdleWorld.h"
#include "world/plots/AreaItem.h"
#include "world/plots/ClearItem.h"
#include "world/plots/DictionarySerialized.h"
#include "world/players/Player.h"
#include "world/plots/PlotAreaConfiguration.h"
#include "world/saves/SaveDataMgr.h"

namespace Kel {

ENG_REGISTER(PlotAreaMgr) {}

namespace {

pkg::gridpath::Cell ToCell(const eng::Vector2Int& v) { return {v.x, v.y}; }
// The squared distance orders cells just as the true distance would, and stays an exact integer.
int SqrDistance(const eng::Vector2Int& a, const eng::Vector2Int& b) {
  const int dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

void PlotAreaMgr::Begin() {
  if (m_isBegan) return;
  m_isBegan = true;
  // The records must be there before the cells are set up, because ClearItem::InitData looks its
  // record up and makes a fresh one when it finds none.
  m_allClearItemData = SaveDataMgr::Instance().Load<AllClearItemData>(SaveDataMgr::CLEAR_ITEMS_KEY);
  const PlotAreaConfiguration* config = PlotAreaConfiguration::Instance();
  if (!config) Log::Error("PlotAreaMgr: the scene has no plot configuration; the map is empty");
  m_areaDistance = config ? config->areaDistance : 1.0f;
  // Plots times cells per plot: 5 plots of 10 cells give 50 columns. Negative products become 0,
  // since they would turn into a huge size in the size_t conversion below.
  m_mapColCount = config ? std::max(0, config->plotAreaHorizontalCount * config->areaHorizontalCount) : 0;
  m_mapRowCount = config ? std::max(0, config->plotAreaVerticalCount * config->areaVerticalCount) : 0;
  // Every cell starts blocked; the empty ones are made walkable as they are initialised further
  // down.
  m_mapWalkables = pkg::gridpath::WalkGrid(m_mapColCount, m_mapRowCount, 0);
  m_mapAreaItems.assign(size_t(m_mapColCount) * size_t(m_mapRowCount), eng::Ref<AreaItem>());
  m_searchSeen.assign(m_mapAreaItems.size(), 0);
  m_searchStamp = 0;
  m_pathFinder.Reserve(m_mapColCount, m_mapRowCount);
  // The arrays are sized before this exit, so a scene without a configuration gets a map of 0 by
  // 0, where the bounds checks answer each lookup.
  if (!config || !config->dictionarySerialized) return;
  for (const auto& [index, cell] : config->dictionarySerialized->areaItemDic()) {
    if (!Inside(index)) {
      Log::Error("PlotAreaMgr: a cell lies outside the map:", cell->gameObject()->name(), index.x, index.y);
      continue;
    }
    cell->InitClearItemData();
    m_mapAreaItems[Slot(index)] = cell;
  }
  // A box checked its neighbours while only the cells before it were stored: with the whole
  // map in place, a box beside a free cell that came later opens too.
  for (const eng::Ref<AreaItem>& cell : m_mapAreaItems)
    if (cell && cell->clearItem && cell->clearItem->clearItemType == EClearItemType::KBoxItem)
      cell->clearItem->UpdateClearItem();
}

void PlotAreaMgr::Save() {
  // Nothing is written while no records are loaded, so a call that comes too early cannot replace
  // the stored ones.
  if (m_allClearItemData) SaveDataMgr::Instance().Save(SaveDataMgr::CLEAR_ITEMS_KEY, m_allClearItemData);
}

bool PlotAreaMgr::IsPointInsideMap(int x, int y) const {
  return x >= 0 && y >= 0 && x < m_mapColCount && y < m_mapRowCount;
}

bool PlotAreaMgr::IsAreaWalkable(int x, int y) const { return IsPointInsideMap(x, y) && m_mapWalkables.Get(x, y) > 0; }

void PlotAreaMgr::SetAreaWalkable(int x, int y, bool walkable) {
  if (IsPointInsideMap(x, y)) m_mapWalkables.Set(x, y, walkable ? 1 : 0);
}

AreaItem* PlotAreaMgr::GetAreaItemByIndex(const eng::Vector2Int& index) const {
  return Inside(index) ? m_mapAreaItems[Slot(index)].get() : nullptr;
}

eng::Vector2Int PlotAreaMgr::GetIndexByPosition(const eng::Vector3& pos) const {
  eng::Vector3 local = pos;
  if (const AreaItem* origin = GetAreaItemByIndex({0, 0})) local = origin->transform()->InverseTransformPoint(pos);
  else Log::Error("PlotAreaMgr: no cell (0, 0) to measure positions from; world coordinates are taken");
  const float d = m_areaDistance;
  // Rounds to the nearest cell centre, with x as column and z as row. At a distance of 1, a local
  // x of 0.4 gives ceil(-0.1) = 0 and 0.6 gives ceil(0.1) = 1; exactly 0.5 still belongs to cell
  // 0. The result is not clamped, so a position beyond the edge gives an index off the map.
  return {static_cast<int>(std::ceil((local.x - d / 2) / d)), static_cast<int>(std::ceil((local.z - d / 2) / d))};
}

bool PlotAreaMgr::CheckIsEmptyItem(int x, int y) const {
  // This includes the bounds check, so the slot read below is in range.
  if (!IsAreaWalkable(x, y)) return false;
  const AreaItem* cell = m_mapAreaItems[Slot({x, y})].get();
  return cell && cell->clearItemType == EClearItemType::KNone;
}

// Diagonal cells do not count here, and a neighbour off the map counts as not free.
bool PlotAreaMgr::CheckAroundHaveEmptyInDir4(const eng::Vector2Int& index) const {
  return std::any_of(s_dir4.begin(), s_dir4.end(),
                     [&](const eng::Vector2Int& d) { return CheckIsEmptyItem(index.x + d.x, index.y + d.y); });
}

// Both corners are included. A range that reaches past the edge fails, and one whose max lies
// below its min holds no cell and passes.
bool PlotAreaMgr::CheckAllIsEmptyInRange(const eng::Vector2Int& min, const eng::Vector2Int& max) const {
  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y; y <= max.y; ++y)
      if (!CheckIsEmptyItem(x, y)) return false;
  return true;
}

void PlotAreaMgr::SetBuildingAreaItems(IBuilding* building, const eng::Vector2Int& min, const eng::Vector2Int& max) {
  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y; y <= max.y; ++y) {
      AreaItem* cell = GetAreaItemByIndex({x, y});
      // Cells that are not free are passed over without a word, so a caller that needs the whole
      // rectangle has to ask CheckAllIsEmptyInRange first.
      if (!cell || !IsAreaWalkable(x, y) || cell->clearItemType != EClearItemType::KNone) continue;
      cell->clearItemType = EClearItemType::KBuilding;
      cell->SetBuilding(building);
      SetAreaWalkable(x, y, false);
    }
}

void PlotAreaMgr::OnAreaItemCleared(AreaItem* areaItem) {
  if (areaItem) {
    for (const eng::Vector2Int& d : s_dir4) {
      AreaItem* next = GetAreaItemByIndex({areaItem->areaItemIndex.x + d.x, areaItem->areaItemIndex.y + d.y});
      // A neighbour that still holds something may have gained a free side, which is what opens a
      // finished box.
      if (next && next->clearItemType != EClearItemType::KNone) next->OnAroundAreaCleared();
    }
  }
  CrossCtxEvtManager::PubEvt("clearProgressChanged", std::any());
}

std::shared_ptr<ClearItemData> PlotAreaMgr::GetClearItemDataById(const std::string& id) const {
  if (!m_allClearItemData) return nullptr;
  auto it = m_allClearItemData->clearItemDataDic.find(id);
  return it == m_allClearItemData->clearItemDataDic.end() ? nullptr : it->second;
}

void PlotAreaMgr::UpdateClearItemData(const std::shared_ptr<ClearItemData>& record) {
  // Items without an id would all share the empty key, so their records are not kept.
  if (!record || record->itemId.empty() || !m_allClearItemData) return;
  // The map shares the record with its item, so what the item changes later is in the set that
  // Save writes.
  m_allClearItemData->clearItemDataDic[record->itemId] = record;
}

// Gives the building back only while it is a house whose construction has begun and is not
// finished; null in every other case.
IBuilding* PlotAreaMgr::GetBeingBuiltHouseByAreaItem(AreaItem* areaItem) const {
  IBuilding* building = areaItem ? areaItem->Building() : nullptr;
  if (!building || building->BuildingType() != EBuildingType::House) return nullptr;
  const House* house = building->Cast<House>();
  const HouseData* record = house && house->attributes() ? house->attributes()->houseData.get() : nullptr;
  return record && !record->isBuilted && record->isBeingBuilt ? building : nullptr;
}

// Searches outward in rings of eight-direction steps. A cell is tested before it is expanded, so
// the start itself can match, and so can a blocked cell next to a walkable one. The two lists and
// the stamp are members reused by each search, so test and expand must not start another
// RingSearch.
template <class Test, class Expand>
bool PlotAreaMgr::RingSearch(const eng::Vector2Int& start, Test test, Expand expand, eng::Vector2Int& found) {
  std::vector<eng::Vector2Int>& visit = m_searchMapPoints;
  std::vector<eng::Vector2Int>& frontier = m_searchStepPoints;
  visit.clear();
  frontier.clear();
  if (!Inside(start)) return false;
  // Marks from earlier searches hold older stamps: with the stamp at 7, a cell marked 6 counts as
  // unseen, which spares clearing the whole array each time.
  if (++m_searchStamp == 0) {  // wrapped: forget every old mark
    std::fill(m_searchSeen.begin(), m_searchSeen.end(), 0);
    m_searchStamp = 1;
  }
  visit.push_back(start);
  m_searchSeen[Slot(start)] = m_searchStamp;
  bool ok = false;
  for (size_t i = 0;; ++i) {
    // The current ring is used up, so the frontier becomes the next one; an empty frontier means
    // no reachable cell is left.
    if (i == visit.size()) {
      if (frontier.empty()) break;
      // Nearest first; equal distances row by row, so one map gives one answer.
      std::sort(frontier.begin(), frontier.end(), [&](const eng::Vector2Int& a, const eng::Vector2Int& b) {
        const int da = SqrDistance(a, start), db = SqrDistance(b, start);
        return da != db ? da < db : a < b;
      });
      visit.insert(visit.end(), frontier.begin(), frontier.end());
      frontier.clear();
    }
    const eng::Vector2Int c = visit[i];
    if (test(c)) {
      found = c;
      ok = true;
      break;
    }
    // A cell that may not be crossed has been tested, but its neighbours are not reached through
    // it.
    if (!expand(c)) continue;
    for (const eng::Vector2Int& d : s_dir8) {
      const eng::Vector2Int n{c.x + d.x, c.y + d.y};
      if (!Inside(n) || m_searchSeen[Slot(n)] == m_searchStamp) continue;
      // Marked when queued rather than when visited, so a cell bordering several others of the
      // ring enters the frontier once.
      m_searchSeen[Slot(n)] = m_searchStamp;
      frontier.push_back(n);
    }
  }
  visit.clear();
  frontier.clear();
  return ok;
}

eng::Vector3 PlotAreaMgr::GetNeareatPutOnPos(const eng::Vector3& position, const eng::Vector2Int& point) {
  bool found = false;
  // A zero vector can mean failure or a real position; callers that must tell them apart use the
  // overload with found.
  return GetNeareatPutOnPos(position, point, found);
}

eng::Vector3 PlotAreaMgr::GetNeareatPutOnPos(const eng::Vector3& /*position*/, const eng::Vector2Int& point,
                                             bool& found) {
  found = false;
  if (m_mapColCount <= 0 || m_mapRowCount <= 0) return eng::Vector3::zero();
  // A point off the map starts from the nearest edge cell: on a map of 50 by 50, (-3, 60) becomes
  // (0, 49).
  const eng::Vector2Int start{std::clamp(point.x, 0, m_mapColCount - 1), std::clamp(point.y, 0, m_mapRowCount - 1)};
  eng::Vector2Int cell;
  auto isFree = [&](const eng::Vector2Int& c) {
    const AreaItem* item = m_mapAreaItems[Slot(c)].get();
    return IsAreaWalkable(c) && item && item->clearItemType == EClearItemType::KNone;
  };
  // Each cell may be crossed here, blocked ones too, so the free cell found need not be reachable
  // on foot.
  if (!RingSearch(start, isFree, [](const eng::Vector2Int&) { return true; }, cell)) return eng::Vector3::zero();
  found = true;
  return m_mapAreaItems[Slot(cell)]->transform()->position();
}

bool PlotAreaMgr::IsJob(const eng::Vector2Int& c) const {
  // The slot is read without a bounds check, so c must lie inside the map; RingSearch passes only
  // such cells.
  AreaItem* cell = m_mapAreaItems[Slot(c)].get();
  if (!cell || cell->WorkPlayer) return false;
  if (cell->clearItemType == EClearItemType::KNone || cell->clearItemType == EClearItemType::KBoxItem) return false;
  // A worker needs a free cell beside the job to stand on.
  if (!CheckAroundHaveEmptyInDir4(c)) return false;
  if (cell->clearItemType == EClearItemType::KBuilding) return GetBeingBuiltHouseByAreaItem(cell) != nullptr;
  return !cell->IsFinish();
}

AreaItem* PlotAreaMgr::GetNeareatTargetAreaItem(Player* /*player*/, const eng::Vector2Int& point) {
  eng::Vector2Int cell;
  // The starting cell is expanded even when it is blocked; otherwise a search from such a cell
  // would end there.
  auto expand = [&](const eng::Vector2Int& c) { return c == point || IsAreaWalkable(c); };
  if (!RingSearch(point, [&](const eng::Vector2Int& c) { return IsJob(c); }, expand, cell)) return nullptr;
  return m_mapAreaItems[Slot(cell)].get();
}

AreaItem* PlotAreaMgr::GetNeareatBuiltAreaItem(Player* /*player*/, const eng::Vector2Int& point, IBuilding* building) {
  eng::Vector2Int cell;
  auto test = [&](const eng::Vector2Int& c) {
    const AreaItem* item = m_mapAreaItems[Slot(c)].get();
    // Without the null check, a null building could match a building cell that has none set.
    return item && building && item->clearItemType == EClearItemType::KBuilding && item->Building() == building &&
           CheckAroundHaveEmptyInDir4(c);
  };
  auto expand = [&](const eng::Vector2Int& c) { return c == point || IsAreaWalkable(c); };
  if (!RingSearch(point, test, expand, cell)) return nullptr;
  return m_mapAreaItems[Slot(cell)].get();
}

std::vector<eng::Vector2Int> PlotAreaMgr::FindNearestPathToReachAroundInDir8(const eng::Vector2Int& startIndex,
                                                                             const eng::Vector2Int& targetIndex) {
  std::vector<eng::Vector2Int> result;
  // An empty result stands for both being on the target already and finding no way, so callers
  // compare the indexes to tell which.
  if (startIndex == targetIndex) return result;
  bool haveBest = false;
  for (size_t k = 1; k < s_dir9.size(); ++k) {
    const eng::Vector2Int candidate{targetIndex.x + s_dir9[k].x, targetIndex.y + s_dir9[k].y};
    if (!CheckIsEmptyItem(candidate)) continue;
    if (!m_pathFinder.FindPath(m_mapWalkables, ToCell(startIndex), ToCell(candidate), m_pathScratch,
                               pkg::gridpath::PathFinder::Directions::Eight))
      continue;
    // The path with the fewest cells wins, and a tie keeps the earlier one: lengths 6, 4 and 4
    // choose the second. It is copied because the next search reuses the scratch path.
    if (!haveBest || m_pathScratch.size() < m_bestPath.size()) {
      m_bestPath = m_pathScratch;
      haveBest = true;
    }
  }
  if (!haveBest) return result;
  result.reserve(m_bestPath.size());
  for (const pkg::gridpath::Cell& c : m_bestPath) result.push_back({c.x, c.y});
  return result;
}

void PlotAreaMgr::Init() { IdleWorld::Install(); }

}  // namespace Kel
