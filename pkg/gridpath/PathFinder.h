#pragma once
#include <cstdint>
#include <vector>

#include "pkg/gridpath/Cell.h"
#include "pkg/gridpath/WalkGrid.h"

namespace pkg::gridpath {

// A* over a WalkGrid. A straight step costs 1 and a diagonal step √2; a diagonal step is
// allowed only when both cells it passes between are passable, so paths never cut a
// blocked corner. The paths found are the cheapest there are.
//
// Ties between equally cheap paths are broken by fixed rules (lowest estimate, then the
// cell nearer the target, then the order of the search, which tries straight neighbours
// before diagonal ones), so one grid and one request always give the same path, whatever
// was searched before. On open ground the path takes its diagonal steps first.
//
// A target the source cannot reach is refused at once: for each stamp of the grid (each
// change of its passable cells) the finder takes a bordered copy of the passable cells and
// labels their connected areas. The working buffers are sized to the grid and kept: only
// the first search on a larger grid allocates. One finder serves one thread at a time.
class PathFinder {
 public:
  enum class Directions { Four, Eight };

  PathFinder() = default;
  // Sizes the buffers up front, so that no search allocates.
  PathFinder(int width, int height) { Reserve(width, height); }
  void Reserve(int width, int height);

  // Fills `path` with the cells from `source` to `target`, both included, in walking order,
  // and answers true; answers false with `path` empty when no path exists. The source is
  // where the walker stands, so it may itself be blocked; the target must be passable.
  // Cells outside the grid have no path. `path` keeps its capacity, so a caller that reuses
  // one list does not allocate either.
  bool FindPath(const WalkGrid& grid, Cell source, Cell target, std::vector<Cell>& path,
                Directions directions = Directions::Eight);

  // The walking cost of a path: 1 per straight step, √2 per diagonal one.
  static double PathCost(const std::vector<Cell>& path);

  // How many cells the last search expanded (0 when it was refused at once).
  int lastExpandedCount() const { return expanded_; }

 private:
  // Costs are fixed point (a straight step is 2^32), so equal sums are exactly equal.
  using Cost = int64_t;
  struct Open {
    Cost f;  // cost so far plus estimate
    Cost h;  // estimate
    int cell;
  };

  // Cells are numbered in the bordered copy: (x, y) is (y + 1) × stride_ + x + 1.
  int CellOf(Cell c) const { return (c.y + 1) * stride_ + c.x + 1; }
  Cell CellAt(int cell) const { return {cell % stride_ - 1, cell / stride_ - 1}; }
  bool Reachable(Cell source, Cell target) const;
  void Prepare(const WalkGrid& grid);
  static bool Before(const Open& a, const Open& b);
  void Push(const Open& entry);
  void SiftUp(int pos);
  void SiftDown(int pos);
  int Pop();
  void NextSearch();

  // Per cell, valid while seen_ equals search_.
  std::vector<Cost> g_;
  std::vector<int> parent_;
  std::vector<int> heapPos_;  // place in heap_, -1 once closed
  std::vector<uint32_t> seen_;
  std::vector<Open> heap_;  // the open cells, a four-ary heap by Before
  int heapSize_ = 0;
  uint32_t search_ = 0;
  int expanded_ = 0;

  // The grid with stamp preparedStamp_: passable cells inside a blocked border, and an area
  // number per cell (-1 blocked).
  std::vector<uint8_t> passable_;
  std::vector<int> area_;
  std::vector<int> flood_;
  uint64_t preparedStamp_ = 0;
  int stride_ = 0;
};

}  // namespace pkg::gridpath
