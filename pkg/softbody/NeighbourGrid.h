#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Vector4.h"

namespace pkg::softbody {

// Particles sorted into a hashed grid of cubic cells, so that the particles near a point are
// found among the 27 cells round it. Built once per step from the particles' positions.
class NeighbourGrid {
 public:
  // Sorts the listed particles (solver indices) into cells of the given size.
  void Build(const std::vector<eng::Vector4>& positions, const std::vector<int>& indices, float cellSize);

  // Calls fn(j) once for every listed particle j in the cells round p: the candidates within
  // one cell size of p (and some farther; callers test the distance).
  template <class Fn>
  void ForEachCandidate(const eng::Vector4& p, Fn&& fn) const {
    if (cellStart_.empty()) return;
    const int cx = Cell(p.x), cy = Cell(p.y), cz = Cell(p.z);
    uint32_t seen[27];
    int seenCount = 0;
    for (int dz = -1; dz <= 1; ++dz)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const uint32_t bucket = Hash(cx + dx, cy + dy, cz + dz);
          // Two cells of the block may share a bucket: visit it once.
          bool repeated = false;
          for (int k = 0; k < seenCount && !repeated; ++k) repeated = seen[k] == bucket;
          if (repeated) continue;
          seen[seenCount++] = bucket;
          for (uint32_t s = cellStart_[bucket], e = cellStart_[bucket + 1]; s < e; ++s) fn(sorted_[s]);
        }
  }

  float cellSize() const { return cellSize_; }

 private:
  int Cell(float v) const { return int(std::floor(v * inverseCell_)); }
  uint32_t Hash(int x, int y, int z) const {
    return ((uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u) ^ (uint32_t(z) * 83492791u)) & mask_;
  }

  float cellSize_ = 1.0f;
  float inverseCell_ = 1.0f;
  uint32_t mask_ = 0;
  std::vector<uint32_t> cellStart_;  // bucket b holds sorted_[cellStart_[b] .. cellStart_[b + 1])
  std::vector<int> sorted_;
  std::vector<uint32_t> bucketOf_;
};

}  // namespace pkg::softbody
