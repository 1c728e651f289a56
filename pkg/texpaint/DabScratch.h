#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pkg::texpaint {

// Per-texel weights of a dab that several triangles may cover: each texel keeps the
// largest weight any triangle gave it, so a seam is blended once. Kept by the painter and
// reused; only the touched entries are reset.
class DabScratch {
 public:
  // Ready for an image of `texels` texels, every weight 0.
  void Prepare(size_t texels) {
    Clear();
    if (weights_.size() < texels) weights_.resize(texels, 0.0f);
  }
  void Mark(uint32_t index, float weight) {
    float& slot = weights_[index];
    if (slot == 0.0f) touched_.push_back(index);
    if (weight > slot) slot = weight;
  }
  void Clear() {
    for (uint32_t i : touched_) weights_[i] = 0.0f;
    touched_.clear();
  }
  const std::vector<uint32_t>& touched() const { return touched_; }
  float weight(uint32_t index) const { return weights_[index]; }

 private:
  std::vector<float> weights_;
  std::vector<uint32_t> touched_;
};

}  // namespace pkg::texpaint
