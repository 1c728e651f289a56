/*
 * Checks grid path finding against an independent Dijkstra search, and the walk grid's own bounds
 * handling. Maps come either from text drawings or from a seeded random generator. A found path
 * then goes through a step-by-step legality check, and its cost is compared with a known or
 * reference value. The finder keeps its buffers between searches, so several tests reuse one
 * finder on purpose to show that earlier searches, other grid sizes and grid edits leave no trace
 * in later results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "pkg/gridpath/PathFinder.h"
#include "pkg/gridpath/WalkGrid.h"
#include "tests/pkg/AllocationCounter.h"

namespace pkg::gridpath {
namespace {

// Cost of one diagonal step when a straight step costs 1.
constexpr double kSqrt2 = 1.4142135623730951;

// A grid drawn as text: one line per row (the first line is row 0), '#' blocked, anything
// else free; 'S' and 'T' mark the source and the target.
struct Map {
  // The members at -1 mean that the drawing has no such mark; callers test x >= 0 to tell.
  WalkGrid grid;
  Cell source{-1, -1};
  Cell target{-1, -1};
};

// The width comes from the first row, so there must be at least one row and no later row may be
// shorter. Marked cells are passable like other free cells, because only '#' is stored as 0. If a
// mark appears twice, the last one in reading order wins.
Map Parse(const std::vector<std::string>& rows) {
  Map map;
  map.grid = WalkGrid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < map.grid.height(); ++y)
    for (int x = 0; x < map.grid.width(); ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      map.grid.Set(x, y, c == '#' ? 0 : 1);
      if (c == 'S') map.source = {x, y};
      if (c == 'T') map.target = {x, y};
    }
  return map;
}

// The cheapest cost by plain Dijkstra with the same moves, or infinity.
double ReferenceCost(const WalkGrid& grid, Cell source, Cell target) {
  // The source is used as an index without a check, so it must lie inside the grid, as must the
  // target. The source may be blocked, since passability is tested only for cells being entered. A
  // blocked target is never entered and keeps its infinite cost, unless it is the source.
  const int w = grid.width();
  std::vector<double> best(static_cast<size_t>(w * grid.height()), std::numeric_limits<double>::infinity());
  using Item = std::pair<double, int>;
  // std::greater turns the queue into a min-heap, so the cheapest open cell comes out first.
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  best[static_cast<size_t>(grid.Index(source.x, source.y))] = 0;
  open.push({0, grid.Index(source.x, source.y)});
  while (!open.empty()) {
    const auto [cost, cell] = open.top();
    open.pop();
    // A cell is pushed again whenever its cost drops, and the older, dearer entry stays in the
    // queue. This skips such an entry when it surfaces.
    if (cost > best[static_cast<size_t>(cell)]) continue;
    // Undoes Index, which numbers cells row by row: with w = 5, cell 13 is x = 3, y = 2.
    const int x = cell % w, y = cell / w;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (!dx && !dy) continue;
        // Cells outside the grid read as blocked, so this is also the bounds check that keeps the
        // index below valid.
        if (!grid.IsPassable(x + dx, y + dy)) continue;
        // A diagonal step needs both cells beside it free; one blocked side is enough to forbid
        // it.
        if (dx && dy && !(grid.IsPassable(x + dx, y) && grid.IsPassable(x, y + dy))) continue;
        const double next = cost + (dx && dy ? kSqrt2 : 1.0);
        double& slot = best[static_cast<size_t>(grid.Index(x + dx, y + dy))];
        if (next < slot) {
          slot = next;
          open.push({next, grid.Index(x + dx, y + dy)});
        }
      }
  }
  return best[static_cast<size_t>(grid.Index(target.x, target.y))];
}

// Every step goes to a passable neighbour and no diagonal step squeezes past a blocked cell.
void ExpectWalkable(const WalkGrid& grid, const std::vector<Cell>& path, Cell source, Cell target) {
  // A failed ASSERT in a helper returns from the helper only, so the calling test goes on after
  // it.
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), source);
  EXPECT_EQ(path.back(), target);
  for (size_t i = 1; i < path.size(); ++i) {
    const Cell a = path[i - 1], b = path[i];
    const int dx = b.x - a.x, dy = b.y - a.y;
    // A step must move by at most one cell on each axis and may not stay in place, so repeated
    // cells fail too.
    ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << a << " -> " << b;
    // Only cells stepped onto are tested. The source is left out because a path may start on a
    // blocked cell.
    EXPECT_TRUE(grid.IsPassable(b)) << b;
    if (dx && dy) {
      EXPECT_TRUE(grid.IsPassable(a.x + dx, a.y) && grid.IsPassable(a.x, a.y + dy)) << a << " -> " << b;
    }
  }
}

TEST(PathFinderTest, WalksTheCheapestWayAroundWalls) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    double cost;
  };
  // Expected costs are counted by hand. In the open field the target is 5 across and 2 down, so 2
  // diagonal and 3 straight steps. At the gap, (1,3), (2,3) and (3,3) must be crossed straight,
  // because a diagonal would cut the wall's end. The corridor takes 9 + 2 + 9 + 2 = 22 straight
  // steps, its turns being blocked corners.
  const Case cases[] = {
      {"open field", {"S.....", "......", ".....T"}, 3 + 2 * kSqrt2},
      {"a wall with a gap at the bottom", {"S.#...", "..#...", "..#..T", "......"}, 5 + 2 * kSqrt2},
      {"a corridor that turns back",
       {"S.........", "#########.", "..........", ".#########", "T........."}, 22},
      {"a cup open at the bottom", {".......", ".#####.", ".#.T.#.", ".#...#.", ".#...#.", "S......"},
       4 + kSqrt2},
  };
  PathFinder finder;
  std::vector<Cell> path;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Map map = Parse(c.rows);
    // The costs are sums of rounded square roots added in different orders, so they are compared
    // with a tolerance.
    EXPECT_NEAR(ReferenceCost(map.grid, map.source, map.target), c.cost, 1e-9) << "the plain search agrees";
    ASSERT_TRUE(finder.FindPath(map.grid, map.source, map.target, path));
    ExpectWalkable(map.grid, path, map.source, map.target);
    EXPECT_NEAR(PathFinder::PathCost(path), c.cost, 1e-9);
  }
}

TEST(PathFinderTest, MatchesAPlainSearchOnRandomMazes) {
  // The fixed seed gives the same mazes on each run, so a failing round number can be reproduced.
  // Adding, removing or reordering draws changes the mazes that follow.
  std::mt19937 random(7);
  PathFinder finder;
  std::vector<Cell> path;
  int reachable = 0, unreachable = 0;
  for (int round = 0; round < 300; ++round) {
    // Sides run from 3 to 16 and the wall share from 0 to 44 percent, so the shared finder meets
    // grids that grow and shrink between rounds.
    const int w = 3 + static_cast<int>(random() % 14), h = 3 + static_cast<int>(random() % 14);
    WalkGrid grid(w, h, 1);
    const unsigned wallShare = random() % 45;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (random() % 100 < wallShare) grid.Set(x, y, 0);
    const Cell source{static_cast<int>(random() % w), static_cast<int>(random() % h)};
    const Cell target{static_cast<int>(random() % w), static_cast<int>(random() % h)};
    // The target is always opened, so an unreachable round comes from the walls around it. The
    // source may stay blocked; both searches accept that.
    grid.Set(target, 1);
    const double expected = ReferenceCost(grid, source, target);
    const bool found = finder.FindPath(grid, source, target, path);
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(found, std::isfinite(expected));
    if (!found) {
      EXPECT_TRUE(path.empty());
      ++unreachable;
      continue;
    }
    ++reachable;
    ExpectWalkable(grid, path, source, target);
    EXPECT_NEAR(PathFinder::PathCost(path), expected, 1e-9);
  }
  // Guards the test itself: if the mazes became nearly all open or nearly all closed, one of the
  // two outcomes would hardly be exercised.
  EXPECT_GT(reachable, 50);
  EXPECT_GT(unreachable, 10);
}

TEST(PathFinderTest, NeverCutsABlockedCorner) {
  PathFinder finder;
  std::vector<Cell> path;
  Map oneBlocked = Parse({"S#", ".T"});
  ASSERT_TRUE(finder.FindPath(oneBlocked.grid, oneBlocked.source, oneBlocked.target, path));
  // The direct diagonal would pass the blocked cell (1,0), so the path goes round through (0,1) in
  // two straight steps.
  EXPECT_EQ(path, (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}}));

  Map squeeze = Parse({"S#", "#T"});
  EXPECT_FALSE(finder.FindPath(squeeze.grid, squeeze.source, squeeze.target, path))
      << "the only way is between two blocked cells";
  EXPECT_TRUE(path.empty());
}

TEST(PathFinderTest, ReportsNoPathWhenTheTargetCannotBeReached) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell source, target;  // used when the map marks none
  };
  const Case cases[] = {
      {"walled in", {"S....", "..###", "..#T#", "..###"}, {}, {}},
      {"the target is blocked", {"S...", "...#"}, {0, 0}, {3, 1}},
      {"the target is outside the grid", {"S...", "...."}, {0, 0}, {4, 0}},
      {"the source is outside the grid", {"....", "...T"}, {-1, 0}, {}},
  };
  PathFinder finder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Map map = Parse(c.rows);
    // A mark in the drawing takes precedence; the case's own coordinates serve where a blocked or
    // outside cell cannot be drawn as a mark.
    const Cell source = map.source.x >= 0 ? map.source : c.source;
    const Cell target = map.target.x >= 0 ? map.target : c.target;
    std::vector<Cell> path{{9, 9}};  // a stale path from before is cleared
    EXPECT_FALSE(finder.FindPath(map.grid, source, target, path));
    EXPECT_TRUE(path.empty());
  }
}

TEST(PathFinderTest, SourceIsTheTargetOrBlocked) {
  PathFinder finder;
  std::vector<Cell> path;
  Map map = Parse({"S#.", "#..", "..T"});
  ASSERT_TRUE(finder.FindPath(map.grid, {2, 2}, {2, 2}, path));
  // A search from a cell to itself succeeds with that single cell, not with an empty path.
  EXPECT_EQ(path, (std::vector<Cell>{{2, 2}}));

  // A walker standing on a cell that has just been built over still walks off it.
  map.grid.Set(map.source, 0);
  // With (1,1) blocked and (1,0) opened, the first step can only go right, and the diagonal from
  // (1,0) to (2,1) would cut a corner. That leaves one cheapest path to compare against.
  map.grid.Set(1, 1, 0);
  map.grid.Set(1, 0, 1);
  ASSERT_TRUE(finder.FindPath(map.grid, map.source, map.target, path));
  EXPECT_EQ(path, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST(PathFinderTest, EqualCostsAlwaysGiveTheSamePath) {
  // Many equally cheap paths; the one nearest the target at each step wins, so the path
  // takes its diagonal steps first.
  WalkGrid open(8, 8, 1);
  PathFinder finder;
  std::vector<Cell> first;
  // The target is 4 across and 2 down: two diagonal and two straight steps, which can be ordered
  // in six ways at the same cost.
  ASSERT_TRUE(finder.FindPath(open, {0, 0}, {4, 2}, first));
  EXPECT_EQ(first, (std::vector<Cell>{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}}));

  // The same request after other searches (stale marks in the reused buffers), after a
  // search on a larger grid, and on a fresh finder.
  std::vector<Cell> scratch;
  Map maze = Parse({"S.#.....", "..#.##..", "..#..#..", ".....#.T"});
  // The results of these two searches do not matter; they run only to leave marks in the finder's
  // buffers.
  finder.FindPath(maze.grid, maze.source, maze.target, scratch);
  finder.FindPath(WalkGrid(20, 20, 1), {19, 19}, {0, 0}, scratch);
  std::vector<Cell> again;
  ASSERT_TRUE(finder.FindPath(open, {0, 0}, {4, 2}, again));
  EXPECT_EQ(again, first);
  PathFinder fresh;
  ASSERT_TRUE(fresh.FindPath(open, {0, 0}, {4, 2}, again));
  EXPECT_EQ(again, first);
}

TEST(PathFinderTest, TheNextSearchSeesTheGridChange) {
  Map map = Parse({"S.#..", "..#..", "..#.T"});
  PathFinder finder;
  std::vector<Cell> path;
  EXPECT_FALSE(finder.FindPath(map.grid, map.source, map.target, path));
  // Opens the bottom cell of the wall with a value other than 1, which counts as passable as well.
  map.grid.Set(2, 2, 3);  // an item cleared from the wall
  ASSERT_TRUE(finder.FindPath(map.grid, map.source, map.target, path));
  ExpectWalkable(map.grid, path, map.source, map.target);
  map.grid.Set(2, 2, 0);  // built over again
  EXPECT_FALSE(finder.FindPath(map.grid, map.source, map.target, path));
  map.grid.Fill(1);
  ASSERT_TRUE(finder.FindPath(map.grid, map.source, map.target, path));
  EXPECT_NEAR(PathFinder::PathCost(path), 2 + 2 * kSqrt2, 1e-9);
}

TEST(PathFinderTest, FourDirectionsTakeOnlyStraightSteps) {
  Map map = Parse({"S...", ".##.", "...T"});
  PathFinder finder;
  std::vector<Cell> path;
  ASSERT_TRUE(finder.FindPath(map.grid, map.source, map.target, path, PathFinder::Directions::Four));
  ExpectWalkable(map.grid, path, map.source, map.target);
  // Three steps across and two down make 5 steps, so 6 cells with the source counted.
  EXPECT_EQ(path.size(), 6u);
  EXPECT_DOUBLE_EQ(PathFinder::PathCost(path), 5);
}

TEST(PathFinderTest, SearchesAllocateNothingOnceSized) {
  WalkGrid grid(50, 50, 1);
  for (int y = 0; y < 45; ++y) grid.Set(25, y, 0);
  std::vector<Cell> path;
  // A path on a 50 × 50 grid visits at most 2500 cells, so the output vector never has to grow
  // while allocations are counted.
  path.reserve(2500);
  PathFinder unsized;
  pkgtest::AllocationCounter::Start();
  unsized.FindPath(grid, {0, 0}, {49, 0}, path);
  EXPECT_GT(pkgtest::AllocationCounter::Stop(), 0) << "the first search sizes the buffers (and is counted)";

  PathFinder finder(50, 50);
  pkgtest::AllocationCounter::Start();
  // Results are kept in locals and checked after Stop, so nothing the test framework allocates can
  // enter the count.
  const bool around = finder.FindPath(grid, {0, 0}, {49, 0}, path);
  const bool across = finder.FindPath(grid, {49, 49}, {0, 10}, path);
  // Blocks the target, so that a failing search is counted as well.
  grid.Set(49, 0, 0);
  const bool blocked = finder.FindPath(grid, {0, 0}, {49, 0}, path);
  const int allocations = pkgtest::AllocationCounter::Stop();
  EXPECT_TRUE(around);
  EXPECT_TRUE(across);
  EXPECT_FALSE(blocked);
  EXPECT_EQ(allocations, 0);
}

TEST(WalkGridTest, OutsideReadsBlockedAndIgnoresWrites) {
  WalkGrid grid(3, 2, 1);
  // Cells are numbered row by row, so without a bounds check (3,0) would land on (0,1) and (-1,1)
  // on (2,0).
  grid.Set(3, 0, 5);
  grid.Set(-1, 1, 5);
  EXPECT_EQ(grid.Get(3, 0), 0);
  EXPECT_FALSE(grid.IsPassable(-1, 1));
  EXPECT_TRUE(grid.IsPassable(2, 1));
  grid.Set(2, 1, 0);
  EXPECT_FALSE(grid.IsPassable(2, 1));
  grid.Set(2, 1, 2);
  EXPECT_TRUE(grid.IsPassable(2, 1)) << "any value from 1 up is passable";
  // A negative side gives a grid with no cells.
  EXPECT_EQ(WalkGrid(-3, 4).values().size(), 0u);
}

}  // namespace
}  // namespace pkg::gridpath
