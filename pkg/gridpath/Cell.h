#pragma once
#include <iosfwd>

namespace pkg::gridpath {

// A cell of a grid: x is the column, y the row.
struct Cell {
  int x = 0;
  int y = 0;

  friend bool operator==(const Cell&, const Cell&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Cell& cell);
};

}  // namespace pkg::gridpath
