#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/SingletonMonoBehavior.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "pkg/gridpath/PathFinder.h"
#include "pkg/gridpath/WalkGrid.h"
#include "world/saves/AllClearItemData.h"

namespace Kel {

class AreaItem;
class IBuilding;
class Player;

// The idle world's grid: which cells are walkable, the cell object at each index, the saved
// progress of the clearable items, and the searches the workers use for a job, a free cell
// to stand on and a path to walk.
class PlotAreaMgr : public SingletonMonoBehavior<PlotAreaMgr> {
  ENG_TYPE(PlotAreaMgr, eng::Behaviour)

 public:
  static constexpr std::array<eng::Vector2Int, 4> s_dir4 = {{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
  static constexpr std::array<eng::Vector2Int, 8> s_dir8 = {
      {{1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {1, 0}, {1, 1}, {0, 1}}};
  static constexpr std::array<eng::Vector2Int, 9> s_dir9 = {
      {{0, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {1, 0}, {1, 1}, {0, 1}}};

  // Once: reads the clearable items' records, builds the grids and sets up every cell of
  // the configuration. Before the buildings and the workers begin.
  void Begin();
  void Save();
  bool IsBegan() const { return m_isBegan; }

  int columns() const { return m_mapColCount; }
  int rows() const { return m_mapRowCount; }
  float areaDistance() const { return m_areaDistance; }
  const pkg::gridpath::WalkGrid& walkables() const { return m_mapWalkables; }

  bool IsAreaWalkable(int x, int y) const;
  bool IsAreaWalkable(const eng::Vector2Int& index) const { return IsAreaWalkable(index.x, index.y); }
  void SetAreaWalkable(int x, int y, bool walkable);
  void SetAreaWalkable(const eng::Vector2Int& index, bool walkable) { SetAreaWalkable(index.x, index.y, walkable); }
  bool IsPointInsideMap(int x, int y) const;
  AreaItem* GetAreaItemByIndex(const eng::Vector2Int& index) const;
  // The cell that covers pos, in the frame of the cell object at (0, 0).
  eng::Vector2Int GetIndexByPosition(const eng::Vector3& pos) const;

  bool CheckIsEmptyItem(int x, int y) const;
  bool CheckIsEmptyItem(const eng::Vector2Int& index) const { return CheckIsEmptyItem(index.x, index.y); }
  bool CheckAroundHaveEmptyInDir4(const eng::Vector2Int& index) const;
  bool CheckAllIsEmptyInRange(const eng::Vector2Int& min, const eng::Vector2Int& max) const;
  void SetBuildingAreaItems(IBuilding* building, const eng::Vector2Int& min, const eng::Vector2Int& max);
  void OnAreaItemCleared(AreaItem* areaItem);

  std::shared_ptr<ClearItemData> GetClearItemDataById(const std::string& id) const;
  void UpdateClearItemData(const std::shared_ptr<ClearItemData>& record);

  // The world position of the nearest empty walkable cell from point (clamped into the
  // map). `found` tells whether there was one: the answer is the zero vector otherwise,
  // which is also a place on the map.
  eng::Vector3 GetNeareatPutOnPos(const eng::Vector3& position, const eng::Vector2Int& point, bool& found);
  eng::Vector3 GetNeareatPutOnPos(const eng::Vector3& position, const eng::Vector2Int& point);
  // The nearest job from point through walkable cells: an unfinished clearable item or a
  // cell of a house being built, without a worker, with an empty four-neighbour.
  AreaItem* GetNeareatTargetAreaItem(Player* player, const eng::Vector2Int& point);
  // The nearest cell of building with an empty four-neighbour.
  AreaItem* GetNeareatBuiltAreaItem(Player* player, const eng::Vector2Int& point, IBuilding* building);
  // The shortest eight-direction path from start to an empty cell beside target, start
  // first; empty when start is the target or no such cell can be reached.
  std::vector<eng::Vector2Int> FindNearestPathToReachAroundInDir8(const eng::Vector2Int& startIndex,
                                                                  const eng::Vector2Int& targetIndex);
  // The house standing on the cell while it is being built (bought, not finished).
  IBuilding* GetBeingBuiltHouseByAreaItem(AreaItem* areaItem) const;

  const std::shared_ptr<AllClearItemData>& allClearItemData() const { return m_allClearItemData; }

 protected:
  // Installs the idle world with the scene-state controller.
  void Init() override;

 private:
  bool Inside(const eng::Vector2Int& c) const { return IsPointInsideMap(c.x, c.y); }
  size_t Slot(const eng::Vector2Int& c) const { return size_t(c.y) * size_t(m_mapColCount) + size_t(c.x); }
  bool IsJob(const eng::Vector2Int& c) const;
  // The breadth-first search by rings of growing distance that the nearest-cell queries
  // share: the first visited cell that passes `test`; `expand` says whether a visited
  // cell's neighbours are visited too.
  template <class Test, class Expand>
  bool RingSearch(const eng::Vector2Int& start, Test test, Expand expand, eng::Vector2Int& found);

  std::shared_ptr<AllClearItemData> m_allClearItemData;
  float m_areaDistance = 1;
  int m_mapColCount = 0;
  int m_mapRowCount = 0;
  pkg::gridpath::WalkGrid m_mapWalkables;
  std::vector<eng::Ref<AreaItem>> m_mapAreaItems;  // row by row
  // Scratch of every search, emptied when it ends: the visited cells in order and the next
  // ring. Which cells either holds is marked in m_searchSeen (current when equal to
  // m_searchStamp), so a search stays linear in the cells it visits.
  std::vector<eng::Vector2Int> m_searchMapPoints;
  std::vector<eng::Vector2Int> m_searchStepPoints;
  std::vector<uint32_t> m_searchSeen;
  uint32_t m_searchStamp = 0;
  pkg::gridpath::PathFinder m_pathFinder;
  std::vector<pkg::gridpath::Cell> m_pathScratch;
  std::vector<pkg::gridpath::Cell> m_bestPath;
  bool m_isBegan = false;
};

}  // namespace Kel
