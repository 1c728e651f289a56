/*
 * Finds the cheapest walking path on a grid with A*. FindPath settles the simple cases, refreshes
 * its bordered copy of the grid through Prepare when the stamp differs, and lets Reachable refuse
 * a target in another area. The search then pops the most promising open cell, opens or improves
 * its neighbours, and at the end follows parent links back from the target. Successive searches
 * share the buffers, and a search number marks which per-cell values are current.
 */
#include "pkg/gridpath/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pkg::gridpath {
namespace {

constexpr double kDiagonal = 1.4142135623730951;
constexpr int64_t kStraightCost = int64_t{1} << 32;
constexpr int64_t kDiagonalCost = 6074001000;  // √2 × 2^32, rounded

struct Step {
  int dx;
  int dy;
};
// The four straight steps come first: a four-way search uses just those, and s >= 4 means a
// diagonal.
constexpr Step kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

inline int64_t Estimate(int x, int y, Cell target, PathFinder::Directions directions) {
  const int64_t dx = std::abs(x - target.x);
  const int64_t dy = std::abs(y - target.y);
  if (directions == PathFinder::Directions::Four) return (dx + dy) * kStraightCost;
  // For dx = 5 and dy = 2 this gives 2 diagonal and 3 straight steps, the exact cost on open
  // ground. Blocked cells can only add to that, so the estimate never exceeds the true cost, and
  // the cheapest-path promise rests on this.
  const int64_t diagonal = std::min(dx, dy);
  return (std::max(dx, dy) - diagonal) * kStraightCost + diagonal * kDiagonalCost;
}

}  // namespace

void PathFinder::Reserve(int width, int height) {
  const size_t cells = static_cast<size_t>(std::max(width, 0) + 2) * static_cast<size_t>(std::max(height, 0) + 2);
  if (cells <= seen_.size()) return;
  g_.resize(cells);
  parent_.resize(cells);
  heapPos_.resize(cells);
  seen_.assign(cells, 0);
  heap_.resize(cells);
  passable_.resize(cells);
  area_.resize(cells);
  flood_.resize(cells);
  // The marks are all 0 now and NextSearch goes on to 1, so no cell looks seen.
  search_ = 0;
  preparedStamp_ = 0;
}

void PathFinder::NextSearch() {
  if (++search_ == 0) {  // the stamp wrapped: forget every old mark
    std::fill(seen_.begin(), seen_.end(), 0);
    search_ = 1;
  }
  heapSize_ = 0;
}

// A diagonal step needs both cells beside it, which are then a straight way between the
// same two cells: the areas of straight steps are the areas of every mode.
void PathFinder::Prepare(const WalkGrid& grid) {
  // The border lets the neighbours of a grid cell be looked up without a bounds check. With width
  // 3 the stride is 5, and (0, 0) is cell 6.
  stride_ = grid.width() + 2;
  const int cells = stride_ * (grid.height() + 2);
  std::fill(passable_.begin(), passable_.begin() + cells, uint8_t{0});
  for (int y = 0; y < grid.height(); ++y)
    for (int x = 0; x < grid.width(); ++x) passable_[CellOf({x, y})] = grid.IsPassable(x, y) ? 1 : 0;

  const int straight[] = {1, -1, stride_, -stride_};
  std::fill(area_.begin(), area_.begin() + cells, -1);
  int areas = 0;
  for (int start = 0; start < cells; ++start) {
    if (!passable_[start] || area_[start] >= 0) continue;
    int top = 0;
    flood_[top++] = start;
    // Labelled when pushed, not when popped, so no cell enters the stack twice and flood_ needs
    // one slot per cell at most.
    area_[start] = areas;
    while (top > 0) {
      const int cell = flood_[--top];
      for (int offset : straight) {
        const int next = cell + offset;
        if (!passable_[next] || area_[next] >= 0) continue;
        area_[next] = areas;
        flood_[top++] = next;
      }
    }
    ++areas;
  }
  preparedStamp_ = grid.stamp();
}

bool PathFinder::Reachable(Cell source, Cell target) const {
  const int goalArea = area_[CellOf(target)];
  const int start = CellOf(source);
  if (passable_[start]) return area_[start] == goalArea;
  // A blocked source steps off onto a passable neighbour; a diagonal first step would need
  // the straight neighbours beside it, so those four decide.
  for (int offset : {1, -1, stride_, -stride_})
    if (passable_[start + offset] && area_[start + offset] == goalArea) return true;
  return false;
}

// Without branches: ties in the estimate are common on a grid and would be guessed wrong.
inline bool PathFinder::Before(const Open& a, const Open& b) {
  return (a.f < b.f) | ((a.f == b.f) & (a.h < b.h));
}

inline void PathFinder::SiftUp(int pos) {
  const Open entry = heap_[pos];
  while (pos > 0) {
    // The children of p sit at 4p + 1 to 4p + 4, so entries 5 to 8 share parent 1.
    const int up = (pos - 1) / 4;
    if (!Before(entry, heap_[up])) break;
    heap_[pos] = heap_[up];
    // heapPos_ must follow each move, since FindPath uses it to find an open cell whose cost
    // drops.
    heapPos_[heap_[pos].cell] = pos;
    pos = up;
  }
  heap_[pos] = entry;
  heapPos_[entry.cell] = pos;
}

inline void PathFinder::SiftDown(int pos) {
  const Open entry = heap_[pos];
  for (;;) {
    const int first = 4 * pos + 1;
    if (first >= heapSize_) break;
    int child = first;
    const int last = std::min(first + 4, heapSize_);
    for (int c = first + 1; c < last; ++c)
      if (Before(heap_[c], heap_[child])) child = c;
    if (!Before(heap_[child], entry)) break;
    heap_[pos] = heap_[child];
    heapPos_[heap_[pos].cell] = pos;
    pos = child;
  }
  heap_[pos] = entry;
  heapPos_[entry.cell] = pos;
}

inline void PathFinder::Push(const Open& entry) {
  // A cell is in the heap at most once, because a better cost updates its entry in place, so one
  // slot per cell is enough.
  heap_[heapSize_] = entry;
  SiftUp(heapSize_++);
}

inline int PathFinder::Pop() {
  const int top = heap_[0].cell;
  heapPos_[top] = -1;
  if (--heapSize_ > 0) {
    heap_[0] = heap_[heapSize_];
    SiftDown(0);
  }
  return top;
}

bool PathFinder::FindPath(const WalkGrid& grid, Cell source, Cell target, std::vector<Cell>& path,
                          Directions directions) {
  path.clear();
  expanded_ = 0;
  if (!grid.Contains(source) || !grid.Contains(target)) return false;
  if (source == target) {
    path.push_back(source);
    return true;
  }
  if (!grid.IsPassable(target)) return false;
  Reserve(grid.width(), grid.height());
  // The copy is matched by stamp alone, so grids with different cells need different stamps.
  if (preparedStamp_ != grid.stamp()) Prepare(grid);
  if (!Reachable(source, target)) return false;

  NextSearch();
  const int stepCount = directions == Directions::Four ? 4 : 8;
  int offsets[8];
  for (int s = 0; s < 8; ++s) offsets[s] = kSteps[s].dy * stride_ + kSteps[s].dx;
  const int goal = CellOf(target);

  const int start = CellOf(source);
  seen_[start] = search_;
  g_[start] = 0;
  parent_[start] = -1;
  const Cost startEstimate = Estimate(source.x, source.y, target, directions);
  Push({startEstimate, startEstimate, start});

  bool found = false;
  while (heapSize_ > 0) {
    const int cell = Pop();
    ++expanded_;
    // The target counts as reached when popped, not when first seen, because a cheaper way to it
    // may still be open.
    if (cell == goal) {
      found = true;
      break;
    }
    const Cell at = CellAt(cell);
    const Cost base = g_[cell];
    for (int s = 0; s < stepCount; ++s) {
      const int next = cell + offsets[s];
      if (!passable_[next]) continue;
      const bool diagonal = s >= 4;
      if (diagonal && !(passable_[cell + kSteps[s].dx] && passable_[cell + kSteps[s].dy * stride_])) continue;
      const Cost g = base + (diagonal ? kDiagonalCost : kStraightCost);
      if (seen_[next] == search_) {
        const int pos = heapPos_[next];
        if (pos < 0 || g >= g_[next]) continue;  // closed, or no better
        g_[next] = g;
        parent_[next] = cell;
        // The estimate stays the same and f only falls, so moving the entry up is enough to
        // restore the heap.
        heap_[pos].f = g + heap_[pos].h;
        SiftUp(pos);
        continue;
      }
      seen_[next] = search_;
      g_[next] = g;
      parent_[next] = cell;
      const Cost h = Estimate(at.x + kSteps[s].dx, at.y + kSteps[s].dy, target, directions);
      Push({g + h, h, next});
    }
  }
  if (!found) return false;  // not expected once the areas agree; kept as the answer

  size_t length = 0;
  // The start's parent of -1 ends the walk. This pass counts the cells, and the second fills the
  // list from the back, which puts the source first.
  for (int c = goal; c >= 0; c = parent_[c]) ++length;
  path.resize(length);
  size_t i = length;
  for (int c = goal; c >= 0; c = parent_[c]) path[--i] = CellAt(c);
  return true;
}

double PathFinder::PathCost(const std::vector<Cell>& path) {
  double cost = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    // One straight and two diagonal steps cost about 1 + 2.83 = 3.83; a path of fewer than two
    // cells costs 0.
    const bool diagonal = path[i].x != path[i - 1].x && path[i].y != path[i - 1].y;
    cost += diagonal ? kDiagonal : 1.0;
  }
  return cost;
}

}  // namespace pkg::gridpath
