// Grid path-finding at the sizes the idle world uses.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "pkg/gridpath/PathFinder.h"
#include "pkg/gridpath/WalkGrid.h"

namespace {

using pkg::gridpath::Cell;
using pkg::gridpath::PathFinder;
using pkg::gridpath::WalkGrid;

// 100 × 100: walls across the grid every tenth column, each with one gap at alternate
// ends, so the path snakes the whole width, plus scattered blocked cells.
WalkGrid SnakeGrid() {
  WalkGrid grid(100, 100, 1);
  std::mt19937 random(3);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (random() % 100 < 15) grid.Set(x, y, 0);
  for (int wall = 1; wall < 10; ++wall) {
    const int x = wall * 10;
    const bool gapAtTop = wall % 2 == 1;
    for (int y = 0; y < 100; ++y) grid.Set(x, y, (gapAtTop ? y >= 97 : y <= 2) ? 1 : 0);
  }
  grid.Set(0, 0, 1);
  grid.Set(99, 99, 1);
  return grid;
}

void BM_PathAcross100x100WithWalls(benchmark::State& state) {
  const WalkGrid grid = SnakeGrid();
  PathFinder finder(100, 100);
  std::vector<Cell> path;
  path.reserve(100 * 100);
  if (!finder.FindPath(grid, {0, 0}, {99, 99}, path)) state.SkipWithError("no path across the grid");
  for (auto _ : state) {
    finder.FindPath(grid, {0, 0}, {99, 99}, path);
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["cells"] = static_cast<double>(path.size());
  state.counters["expanded"] = finder.lastExpandedCount();
}
BENCHMARK(BM_PathAcross100x100WithWalls)->Unit(benchmark::kMicrosecond);

// One frame in which 50 workers re-plan on a 50 × 50 world where a third of the cells
// hold items: each takes an item cell and asks for a path to every free cell around it,
// keeping the shortest, as the world's "walk beside the job" search does. The job is the
// nearest item with a free side (as the world picks jobs), or, for the stress case, an item
// anywhere on the map.
void FiftyWorkersReplan(benchmark::State& state, bool nearestJob) {
  WalkGrid grid(50, 50, 1);
  std::mt19937 random(11);
  std::vector<Cell> items;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      if (random() % 100 < 35) {
        grid.Set(x, y, 0);
        items.push_back({x, y});
      }
  std::vector<Cell> workers;
  while (workers.size() < 50) {
    const Cell c{static_cast<int>(random() % 50), static_cast<int>(random() % 50)};
    if (grid.IsPassable(c)) workers.push_back(c);
  }
  auto hasFreeSide = [&](Cell c) {
    return grid.IsPassable(c.x + 1, c.y) || grid.IsPassable(c.x - 1, c.y) || grid.IsPassable(c.x, c.y + 1) ||
           grid.IsPassable(c.x, c.y - 1);
  };
  std::vector<Cell> jobs;
  for (const Cell& w : workers) {
    if (!nearestJob) {
      jobs.push_back(items[random() % items.size()]);
      continue;
    }
    Cell best = items[0];
    int bestDistance = 1 << 30;
    for (const Cell& item : items) {
      const int d = (item.x - w.x) * (item.x - w.x) + (item.y - w.y) * (item.y - w.y);
      if (d < bestDistance && hasFreeSide(item)) {
        bestDistance = d;
        best = item;
      }
    }
    jobs.push_back(best);
  }

  static constexpr Cell kAround[] = {{1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {1, 0}, {1, 1}, {0, 1}};
  PathFinder finder(50, 50);
  std::vector<Cell> path, best;
  path.reserve(2500);
  best.reserve(2500);
  int searches = 0, planned = 0;
  long expanded = 0;
  for (auto _ : state) {
    searches = planned = 0;
    expanded = 0;
    for (size_t w = 0; w < workers.size(); ++w) {
      best.clear();
      bool found = false;
      for (const Cell& d : kAround) {
        const Cell candidate{jobs[w].x + d.x, jobs[w].y + d.y};
        if (!grid.IsPassable(candidate)) continue;
        ++searches;
        const bool reached = finder.FindPath(grid, workers[w], candidate, path);
        expanded += finder.lastExpandedCount();
        if (reached && (!found || path.size() < best.size())) {
          best = path;
          found = true;
        }
      }
      planned += found;
      benchmark::DoNotOptimize(best.data());
    }
  }
  state.counters["searches"] = searches;
  state.counters["planned"] = planned;
  state.counters["expanded"] = static_cast<double>(expanded);
}

void BM_FiftyWorkersReplanOn50x50(benchmark::State& state) { FiftyWorkersReplan(state, true); }
BENCHMARK(BM_FiftyWorkersReplanOn50x50)->Unit(benchmark::kMicrosecond);

void BM_FiftyWorkersReplanOn50x50FarJobs(benchmark::State& state) { FiftyWorkersReplan(state, false); }
BENCHMARK(BM_FiftyWorkersReplanOn50x50FarJobs)->Unit(benchmark::kMicrosecond);

}  // namespace
