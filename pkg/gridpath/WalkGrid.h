#pragma once
#include <cstdint>
#include <vector>

#include "pkg/gridpath/Cell.h"

namespace pkg::gridpath {

// An integer value per cell of a width × height grid; a cell is passable when its value is
// at least 1. Outside the grid every cell reads 0 and writes are ignored.
class WalkGrid {
 public:
  WalkGrid() = default;
  // A negative size is logged and taken as 0.
  WalkGrid(int width, int height, int fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  bool Contains(Cell c) const { return Contains(c.x, c.y); }

  int Get(int x, int y) const { return Contains(x, y) ? values_[Index(x, y)] : 0; }
  int Get(Cell c) const { return Get(c.x, c.y); }
  void Set(int x, int y, int value) {
    if (!Contains(x, y)) return;
    int& slot = values_[Index(x, y)];
    if ((slot >= 1) != (value >= 1)) stamp_ = NextStamp();
    slot = value;
  }
  void Set(Cell c, int value) { Set(c.x, c.y, value); }
  void Fill(int value);

  bool IsPassable(int x, int y) const { return Get(x, y) >= 1; }
  bool IsPassable(Cell c) const { return IsPassable(c.x, c.y); }

  // Row by row: the value of (x, y) is at y × width + x.
  int Index(int x, int y) const { return y * width_ + x; }
  const std::vector<int>& values() const { return values_; }

  // Names which cells are passable: a grid gets a new stamp whenever that changes, and a
  // copy keeps its original's, so equal stamps mean equal passable cells.
  uint64_t stamp() const { return stamp_; }

 private:
  static uint64_t NextStamp();

  int width_ = 0;
  int height_ = 0;
  std::vector<int> values_;
  uint64_t stamp_ = NextStamp();
};

}  // namespace pkg::gridpath
