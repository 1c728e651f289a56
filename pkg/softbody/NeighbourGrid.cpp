#include "pkg/softbody/NeighbourGrid.h"

#include <algorithm>

namespace pkg::softbody {

void NeighbourGrid::Build(const std::vector<eng::Vector4>& positions, const std::vector<int>& indices, float cellSize) {
  cellSize_ = std::max(cellSize, 1e-6f);
  inverseCell_ = 1.0f / cellSize_;
  const size_t n = indices.size();
  uint32_t buckets = 64;
  while (buckets < 2 * n) buckets <<= 1;
  mask_ = buckets - 1;
  cellStart_.assign(buckets + 1, 0);
  bucketOf_.resize(n);
  // Counting sort by bucket.
  for (size_t a = 0; a < n; ++a) {
    const eng::Vector4& p = positions[size_t(indices[a])];
    bucketOf_[a] = Hash(Cell(p.x), Cell(p.y), Cell(p.z));
    ++cellStart_[bucketOf_[a] + 1];
  }
  for (uint32_t b = 0; b < buckets; ++b) cellStart_[b + 1] += cellStart_[b];
  sorted_.resize(n);
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t a = 0; a < n; ++a) sorted_[fill[bucketOf_[a]]++] = indices[a];
}

}  // namespace pkg::softbody
