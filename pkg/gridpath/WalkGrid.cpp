/*
 * Out-of-line parts of the grid: construction, the whole-grid fill and the counter that hands out
 * stamps.
 */
#include "pkg/gridpath/WalkGrid.h"

#include <algorithm>
#include <atomic>
#include <ostream>
#include <string>

#include "engine/console/Console.h"

namespace pkg::gridpath {

std::ostream& operator<<(std::ostream& out, const Cell& cell) { return out << '(' << cell.x << ", " << cell.y << ')'; }

WalkGrid::WalkGrid(int width, int height, int fill) {
  if (width < 0 || height < 0) {
    eng::Console::Error("WalkGrid: a grid of " + std::to_string(width) + " x " + std::to_string(height) +
                        " is empty");
    // Both sides drop to 0, so -1 x 5 becomes 0 x 0; cast to size_t below, -1 would become a huge
    // count.
    width = height = 0;
  }
  width_ = width;
  height_ = height;
  values_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

void WalkGrid::Fill(int value) {
  std::fill(values_.begin(), values_.end(), value);
  // Renewed without comparing old and new values, unlike Set, so refilling with the same value
  // also changes the stamp.
  stamp_ = NextStamp();
}

uint64_t WalkGrid::NextStamp() {
  // Shared by every grid, so that a stamp never names two different grids.
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace pkg::gridpath
