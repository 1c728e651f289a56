/*
 * Checks the grid of cells behind the idle world: which cells are walkable, how positions become
 * cells, and how free places, jobs and paths are searched for. Most tests begin a small text map
 * and question the plots directly without running frames, so workers serve here as mere claims on
 * a cell. Occupancy and walkability change together: items and buildings block their cells, and
 * clearing an item frees them. Some tests restart the world to see what the save brings back or to
 * try another map.
 */
#include <gtest/gtest.h>

#include "tests/world/IdleWorldFixture.h"
#include "world/actors/IBuilding.h"
#include "world/saves/SaveDataMgr.h"

namespace Kel {
namespace {

using idle_test::IdleWorldTest;
using V = eng::Vector2Int;

class PlotAreaMgrTest : public IdleWorldTest {};

TEST_F(PlotAreaMgrTest, BeginMakesEmptyCellsWalkableAndKeepsOccupiedOnesBlocked) {
  BuildWorld({"..g",
              "s# ",
              "b.w"});
  BeginWorld();
  ASSERT_EQ(plots->columns(), 3);
  ASSERT_EQ(plots->rows(), 3);
  // Indexed by row first, so it reads like the map above, while the calls take x first.
  const bool walkable[3][3] = {{true, true, false}, {false, false, false}, {false, true, false}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(plots->IsAreaWalkable(x, y), walkable[y][x]) << x << "," << y;
  EXPECT_EQ(plots->GetAreaItemByIndex({2, 1}), nullptr) << "no cell there";
  EXPECT_EQ(plots->GetAreaItemByIndex({3, 0}), nullptr) << "outside";
  EXPECT_FALSE(plots->IsAreaWalkable(-1, 0));
  plots->SetAreaWalkable(7, 7, true);  // outside: nothing
  EXPECT_TRUE(Cell(0, 2)->clearItem->clearItemData->isFinish) << "a box of no clear time is finished at once";
  EXPECT_FALSE(Cell(0, 2)->clearItem->clearItemData->isRewarded) << "and waits for its tap";
  // Grass, stone, box and wood have a record; the building cell and the gap have none.
  EXPECT_EQ(plots->allClearItemData()->clearItemDataDic.size(), 4u) << "one record per item";
}

TEST_F(PlotAreaMgrTest, AnItemClearedAndRewardedBeforeIsGoneAtTheNextStart) {
  BuildWorld({".g",
              ".w"});
  BeginWorld();
  // Both flags are needed for the item to be gone at the next start. A box that is finished but
  // not yet rewarded stays on the map, as the test above shows.
  Cell(1, 0)->clearItem->clearItemData->isFinish = true;
  Cell(1, 0)->clearItem->clearItemData->isRewarded = true;
  plots->Save();
  Restart();
  BuildWorld({".g",
              ".w"});
  BeginWorld();
  EXPECT_EQ(Cell(1, 0)->clearItemType, EClearItemType::KNone);
  EXPECT_FALSE(Cell(1, 0)->clearItem);
  EXPECT_TRUE(plots->IsAreaWalkable(1, 0));
  EXPECT_EQ(Cell(1, 1)->clearItemType, EClearItemType::KWoodenItem);
  // Destroyed objects leave at the end of a frame, so one has to run before the lookup by name.
  engine->RunFrame(0.02);
  EXPECT_EQ(eng::GameObject::Find("World/Cell_1_0/Item"), nullptr) << "its object is destroyed";
}

TEST_F(PlotAreaMgrTest, PositionsConvertToTheCellThatCoversThem) {
  BuildWorld({"...", "...", "..."}, idle_test::WorldOptions::At(eng::Vector3(10, 0, -4)));
  BeginWorld();
  // Offsets from the map's origin. A cell is centred on whole numbers and covers the range from
  // -0.5, excluded, to 0.5, included: 0.5 still gives 0, 0.51 gives 1 and -0.5 already gives -1.
  // The height of 3 passed below has no effect.
  const struct {
    float x, z;
    V cell;
  } cases[] = {{0, 0, {0, 0}}, {0.5f, 0.5f, {0, 0}}, {0.51f, 0.5f, {1, 0}}, {-0.49f, 0, {0, 0}},
               {-0.5f, 0, {-1, 0}}, {2.2f, 1.7f, {2, 2}}, {1.5f, 1.50001f, {1, 2}}};
  for (const auto& c : cases) {
    const V cell = plots->GetIndexByPosition(eng::Vector3(10 + c.x, 3, -4 + c.z));
    EXPECT_EQ(cell, c.cell) << "local " << c.x << ", " << c.z;
  }
}

TEST_F(PlotAreaMgrTest, AFreeCellIsSearchedFromTheNearestBorderCellAndItsAbsenceIsReported) {
  BuildWorld({"gg.",
              "ggg",
              ".gg"});
  BeginWorld();
  bool found = false;
  EXPECT_EQ(plots->GetNeareatPutOnPos({}, {-5, 9}, found), CellPosition(0, 2)) << "from (0, 2), the clamped point";
  EXPECT_TRUE(found);
  EXPECT_EQ(plots->GetNeareatPutOnPos({}, {9, -9}, found), CellPosition(2, 0));
  // The free cells (2, 0) and (0, 2) are both one diagonal step from the centre, and row 0 is
  // looked at first.
  EXPECT_EQ(plots->GetNeareatPutOnPos({}, {1, 1}, found), CellPosition(2, 0)) << "equal distances: row by row";

  Restart();
  // The map is moved away from the origin, so the zero vector cannot be one of its cells and can
  // only stand for a failed search.
  BuildWorld({"gg", "gs"}, idle_test::WorldOptions::At(eng::Vector3(3, 0, 3)));
  BeginWorld();
  EXPECT_EQ(plots->GetNeareatPutOnPos({}, {0, 0}, found), eng::Vector3::zero());
  EXPECT_FALSE(found) << "the zero vector is also a place: the flag tells";
}

TEST_F(PlotAreaMgrTest, AJobIsTheNearestWorkableItemWithAFreeSideAndNoWorker) {
  // From (0, 0) the far grass (4, 0) is the job whenever the nearer cell is no job.
  const struct {
    const char* why;
    std::vector<std::string> rows;
    std::vector<V> taken;
    std::vector<V> finished;
  } cases[] = {
      {"a cell with a worker", {".g..g", "....."}, {{1, 0}}, {}},
      {"a reward box", {".b..g", "....."}, {}, {}},
      {"an empty cell", {"....g", "....."}, {}, {}},
      {"a finished item", {".s..g", "....."}, {}, {{1, 0}}},
      {"a building cell without a house being built", {".#..g", "....."}, {}, {}},
      {"an item without an empty side", {"..s.g", ".sss.", "..s..", "....."}, {{2, 0}, {1, 1}, {3, 1}, {2, 2}}, {}},
  };
  for (const auto& c : cases) {
    Restart();
    BuildWorld(c.rows);
    BeginWorld();
    // Only lends its name to the claims below. No frame runs, so it does not look for a job
    // itself.
    Player* other = MakeWorker(3, 1, "Other");
    for (const V& t : c.taken) Cell(t.x, t.y)->WorkPlayer = eng::Ref<Player>(other);
    for (const V& f : c.finished) Cell(f.x, f.y)->clearItem->clearItemData->isFinish = true;
    AreaItem* job = plots->GetNeareatTargetAreaItem(nullptr, {0, 0});
    ASSERT_NE(job, nullptr) << c.why;
    EXPECT_EQ(job->areaItemIndex, V(4, 0)) << c.why;
  }
  EXPECT_EQ(plots->GetNeareatTargetAreaItem(nullptr, {5, 0}), nullptr) << "a start outside finds nothing";
}

TEST_F(PlotAreaMgrTest, JobsAreFoundOnlyThroughWalkableCells) {
  BuildWorld({".s.g",
              "ss.."});
  BeginWorld();
  AreaItem* job = plots->GetNeareatTargetAreaItem(nullptr, {0, 0});
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->areaItemIndex, V(1, 0)) << "a blocked neighbour is a job, but is not passed through";
  // With all three stones claimed the grass is the one unclaimed item. It has a free side at (2,
  // 0), but the stones cut that cell off from the start.
  Cell(1, 0)->WorkPlayer = eng::Ref<Player>(MakeWorker(0, 0));
  Cell(0, 1)->WorkPlayer = Cell(1, 0)->WorkPlayer;
  Cell(1, 1)->WorkPlayer = Cell(1, 0)->WorkPlayer;
  EXPECT_EQ(plots->GetNeareatTargetAreaItem(nullptr, {0, 0}), nullptr) << "the grass lies behind the stones";
}

TEST_F(PlotAreaMgrTest, APathGoesAroundWallsToTheNearestFreeSideOfTheTarget) {
  BuildWorld({"......",
              ".####.",
              ".#..#.",
              ".#.g#.",
              ".##.#.",
              "......"});
  BeginWorld();
  // The path starts with the start cell itself and ends beside the target, not on it. The free
  // cells (3, 2) and (2, 3) also touch the grass, but they lie inside the walls.
  const std::vector<V> path = plots->FindNearestPathToReachAroundInDir8({0, 0}, {3, 3});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), V(0, 0));
  EXPECT_EQ(path.back(), V(3, 4)) << "the free cell below the grass, the only one reached from outside";
  // Neighbouring path cells differ by at most 1 on each axis, so diagonal steps are allowed but no
  // cell is skipped.
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_TRUE(plots->IsAreaWalkable(path[i])) << path[i].x << "," << path[i].y;
    EXPECT_LE(std::abs(path[i].x - path[i - 1].x), 1);
    EXPECT_LE(std::abs(path[i].y - path[i - 1].y), 1);
  }
  EXPECT_TRUE(plots->FindNearestPathToReachAroundInDir8({3, 3}, {3, 3}).empty()) << "standing on the target";
  // Closes the last side reachable from outside. The sides within the walls remain free, which is
  // why a start at (2, 2) still finds a path.
  plots->SetAreaWalkable(3, 4, false);
  EXPECT_TRUE(plots->FindNearestPathToReachAroundInDir8({0, 0}, {3, 3}).empty()) << "the free sides are walled in";
  EXPECT_FALSE(plots->FindNearestPathToReachAroundInDir8({2, 2}, {3, 3}).empty()) << "reached from inside";
}

// The least a building needs to claim cells. It does not own its component, which must outlive it;
// the test passes the world's config.
struct FakeBuilding : IBuilding {
  explicit FakeBuilding(eng::Component* c) : component(c) {}
  EBuildingType BuildingType() const override { return EBuildingType::House; }
  int ID() const override { return 1; }
  void Begin(const std::any&) override {}
  eng::Component* BuildingComponent() override { return component; }
  eng::Component* component;
};

TEST_F(PlotAreaMgrTest, BuildingsClaimOnlyEmptyWalkableCellsAndRangesCheckEveryCell) {
  BuildWorld({"....",
              ".g..",
              "...."});
  BeginWorld();
  // Both corners belong to the range, here columns 2 to 3 and rows 0 to 2, which just misses the
  // grass at (1, 1).
  EXPECT_TRUE(plots->CheckAllIsEmptyInRange({2, 0}, {3, 2}));
  EXPECT_FALSE(plots->CheckAllIsEmptyInRange({0, 0}, {1, 1}));
  EXPECT_TRUE(plots->CheckAllIsEmptyInRange({3, 3}, {0, 0})) << "min above max: an empty range";
  EXPECT_FALSE(plots->CheckAllIsEmptyInRange({3, 2}, {4, 2})) << "a cell outside the map is not empty";
  FakeBuilding house(config);
  plots->SetBuildingAreaItems(&house, {0, 0}, {1, 1});
  for (const V c : {V(0, 0), V(1, 0), V(0, 1)}) {
    EXPECT_EQ(Cell(c.x, c.y)->clearItemType, EClearItemType::KBuilding);
    EXPECT_EQ(Cell(c.x, c.y)->Building(), &house);
    EXPECT_FALSE(plots->IsAreaWalkable(c));
  }
  EXPECT_EQ(Cell(1, 1)->clearItemType, EClearItemType::KGrassItem) << "an occupied cell is left";
  EXPECT_EQ(Cell(1, 1)->Building(), nullptr);
  // The house cell (0, 0) is enclosed by its own neighbours and the map's edge, so it has no free
  // side. Of the other two, (1, 0) is two diagonal steps away and (0, 1) is three columns away.
  EXPECT_EQ(plots->GetNeareatBuiltAreaItem(nullptr, {3, 2}, &house), Cell(1, 0)) << "the nearest with a free side";
  EXPECT_EQ(plots->GetNeareatTargetAreaItem(nullptr, {3, 2}), Cell(1, 1)) << "a house not being built is no job";
}

TEST_F(PlotAreaMgrTest, ClearingAnItemFreesEveryCellItCoversAndTellsTheNeighbours) {
  BuildWorld({"gs.",
              "ss."});
  // One stone over (1, 0), (0, 1) and (1, 1), anchored at (1, 1).
  auto* dictionary = config->dictionarySerialized.get();
  // The cells are stored row by row, so with three columns index 4 is (1, 1), and the indices 1
  // and 3 are (1, 0) and (0, 1).
  ClearItem* stone = dictionary->areaItems[4]->clearItem.get();
  for (const int i : {1, 3}) {
    AreaItem* covered = dictionary->areaItems[i].get();
    // Each covered cell was built with a stone of its own. It is removed at once, so that the
    // world begins with a single item shared by three cells.
    eng::Object::DestroyImmediate(covered->clearItem->gameObject());
    stone->areaItemList.emplace_back(covered);
    covered->clearItem = eng::Ref<ClearItem>(stone);
  }
  BeginWorld();
  EXPECT_FALSE(plots->IsAreaWalkable(1, 0));
  state_test::CrossProbe progress("clearProgressChanged");
  // Finishes the work directly, without a worker or any frames.
  Cell(1, 1)->OnWorkFinish();
  for (const V c : {V(0, 1), V(1, 0), V(1, 1)}) {
    EXPECT_EQ(Cell(c.x, c.y)->clearItemType, EClearItemType::KNone) << c.x << "," << c.y;
    EXPECT_TRUE(plots->IsAreaWalkable(c));
    EXPECT_FALSE(Cell(c.x, c.y)->clearItem);
  }
  // One item counts as one step of progress, although three cells became free.
  EXPECT_EQ(progress.count(), 1u);
  EXPECT_TRUE(SaveDataMgr::Instance().Load<AllClearItemData>(SaveDataMgr::CLEAR_ITEMS_KEY)
                  ->clearItemDataDic.at(stone->itemId)
                  ->isRewarded);
  EXPECT_EQ(Cell(0, 0)->clearItemType, EClearItemType::KGrassItem);
}

}  // namespace
}  // namespace Kel
