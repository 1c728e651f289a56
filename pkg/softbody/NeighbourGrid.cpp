/*
 * Builds the grid with a counting sort: it fits a box round the listed particles, picks a cell
 * size, counts particles per cell, turns the counts into start offsets and then drops each
 * particle into its slot. The box and cell size must be stored before the counting, since Cell()
 * reads them.
 */
#include "pkg/softbody/NeighbourGrid.h"

#include "engine/object/GrowCapacity.h"

namespace pkg::softbody {

namespace {
// Cells at most: particles flung far away make the box large, not the grid.
constexpr int64_t kMaxCells = 1 << 20;
}  // namespace

void NeighbourGrid::Build(const std::vector<eng::Vector4>& positions, const std::vector<int>& indices, float radius) {
  const size_t n = indices.size();
  sorted_.clear();
  sortedPositions_.clear();
  if (n == 0) return;
  // Searches look two cells either way, which covers the radius at half its width; the floor
  // avoids dividing by zero.
  float cell = std::max(radius * 0.5f, 1e-6f);
  float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
  for (int i : indices) {
    const eng::Vector4& p = positions[size_t(i)];
    const float c[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], c[a]), hi[a] = std::max(hi[a], c[a]);
  }
  for (int a = 0; a < 3; ++a) {
    if (!std::isfinite(lo[a]) || !std::isfinite(hi[a])) lo[a] = hi[a] = 0;
    origin_[a] = lo[a];
  }
  auto dims = [&](float size) {
    int64_t total = 1;
    for (int a = 0; a < 3; ++a) {
      // Capped before the cast so that it fits an int; the + 1 gives a flat axis one cell.
      dims_[a] = int(std::min<double>((double(hi[a]) - lo[a]) / size, 1e6)) + 1;
      total *= dims_[a];
    }
    return total;
  };
  while (dims(cell) > kMaxCells) cell *= 2;  // spread out: wider cells, same answers
  // Doubling keeps two cells at least a radius wide. A 100-unit cube at 0.5 needs 201³ cells, too
  // many; at 1 it needs 101³ = 1030301, which fits.
  cell_ = cell;
  for (int a = 0; a < 3; ++a) lastCell_[a] = float(dims_[a] - 1);
  inverseCell_ = 1.0f / cell;
  radius2_ = radius * radius;
  const size_t cells = size_t(dims_[0]) * size_t(dims_[1]) * size_t(dims_[2]);
  eng::GrowCapacity(cellStart_, cells + 1);
  cellStart_.assign(cells + 1, 0);
  cellOf_.resize(n);
  for (size_t a = 0; a < n; ++a) {
    const eng::Vector4& p = positions[size_t(indices[a])];
    cellOf_[a] = uint32_t((size_t(Cell(p.z, 2)) * size_t(dims_[1]) + size_t(Cell(p.y, 1))) * size_t(dims_[0]) +
                          size_t(Cell(p.x, 0)));
    // Counted one place up, so the running sum below yields starts: counts 2, 0, 3 become 0, 2, 2,
    // 5.
    ++cellStart_[cellOf_[a] + 1];
  }
  for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  eng::GrowCapacity(cursor_, cells);
  // A copy to advance, as searches still need the starts.
  cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
  eng::GrowCapacity(sorted_, n);
  eng::GrowCapacity(sortedPositions_, n);
  sorted_.resize(n);
  sortedPositions_.resize(n);
  for (size_t a = 0; a < n; ++a) {
    const uint32_t slot = cursor_[cellOf_[a]]++;
    sorted_[slot] = indices[a];
    sortedPositions_[slot] = positions[size_t(indices[a])];
  }
}

}  // namespace pkg::softbody
