#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Vector4.h"

namespace pkg::softbody {

// Particles sorted into a grid of cubic cells over their bounding box, cells half the search
// radius wide, x fastest, so that the particles near a point lie in at most 25 runs of the
// sorted list (the cell rows round it, each cut to the stretch the search ball reaches).
// Built once per step.
class NeighbourGrid {
 public:
  // Sorts the listed particles (solver indices) for searches within `radius`.
  void Build(const std::vector<eng::Vector4>& positions, const std::vector<int>& indices, float radius);

  // Calls fn(j, position of j) for every listed particle j in the cells round p: all those
  // within the radius of p, and some farther (callers test the distance).
  // The particles in cell order (neighbours end up near each other).
  const std::vector<int>& sorted() const { return sorted_; }
  // Their positions when sorted, in that order.
  const std::vector<eng::Vector4>& sortedPositions() const { return sortedPositions_; }

  template <class Fn>
  void ForEachCandidate(const eng::Vector4& p, Fn&& fn) const {
    ForEachCandidateRun(p, [&](uint32_t begin, uint32_t end) {
      for (uint32_t s = begin; s < end; ++s) fn(sorted_[s], sortedPositions_[s]);
    });
  }
  // The same candidates as runs [begin, end) of places in sorted().
  template <class Fn>
  void ForEachCandidateRun(const eng::Vector4& p, Fn&& fn) const {
    if (sorted_.empty()) return;
    const int cy = Cell(p.y, 1), cz = Cell(p.z, 2);
    const int y0 = std::max(cy - 2, 0), y1 = std::min(cy + 2, dims_[1] - 1);
    float gy2[5];
    for (int y = y0; y <= y1; ++y) {
      const float gy = Gap(p.y, y, 1);
      gy2[y - y0] = gy * gy;
    }
    for (int z = std::max(cz - 2, 0); z <= std::min(cz + 2, dims_[2] - 1); ++z) {
      const float gz = Gap(p.z, z, 2);
      for (int y = y0; y <= y1; ++y) {
        // Only the stretch of the cell row that the search ball reaches.
        const float left = radius2_ - gy2[y - y0] - gz * gz;
        if (left < 0) continue;
        const float reach = std::sqrt(left);
        const size_t row = (size_t(z) * size_t(dims_[1]) + size_t(y)) * size_t(dims_[0]);
        const int xa = Cell(p.x - reach, 0), xb = Cell(p.x + reach, 0);
        const uint32_t begin = cellStart_[row + size_t(xa)], end = cellStart_[row + size_t(xb) + 1];
        if (begin < end) fn(begin, end);
      }
    }
  }

 private:
  // Cell along an axis; points beyond the grid (it is capped in size) share its border cells.
  int Cell(float v, int axis) const {
    // Clamped first, so truncation is the floor (and nothing overflows the int).
    const float c = (v - origin_[axis]) * inverseCell_;
    return int(std::min(std::max(c, 0.0f), lastCell_[axis]));
  }

  // Distance along an axis from v to the cell's slab (0 inside it); border cells reach out
  // for ever.
  float Gap(float v, int c, int axis) const {
    const float lo = origin_[axis] + float(c) * cell_, hi = lo + cell_;
    if (v < lo) return c == 0 ? 0.0f : lo - v;
    if (v > hi) return c == dims_[axis] - 1 ? 0.0f : v - hi;
    return 0.0f;
  }

  float origin_[3] = {0, 0, 0};
  float cell_ = 1.0f;
  float radius2_ = 1.0f;
  float inverseCell_ = 1.0f;
  int dims_[3] = {1, 1, 1};
  float lastCell_[3] = {0, 0, 0};
  std::vector<uint32_t> cellStart_;  // cell c holds sorted_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<int> sorted_;
  std::vector<eng::Vector4> sortedPositions_;
  std::vector<uint32_t> cellOf_, cursor_;
};

}  // namespace pkg::softbody
