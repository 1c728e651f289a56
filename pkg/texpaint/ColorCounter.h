#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "pkg/texpaint/PaintCounter.h"

namespace pkg::texpaint {

// Counts the texels of each of a list of colours: a texel belongs to the nearest colour
// of the list (distance over red, green, blue and alpha, each 0..1) when that distance is
// at most `Tolerance`, else to none.
class ColorCounter : public PaintCounter {
  ENG_TYPE(ColorCounter, PaintCounter)

 public:
  static void DescribeFields(eng::TypeBuilder<ColorCounter>& b);

  const std::vector<eng::Color>& Colors() const { return colors_; }
  void SetColors(std::vector<eng::Color> colors);
  float Tolerance() const { return tolerance_; }
  // At least 0.
  void SetTolerance(float tolerance);

  // Texels of colour `index` of the list; 0 for an index outside it.
  int GetCount(int index) const;
  // GetCount / Total; 0 when nothing is counted.
  float GetRatio(int index) const;

 protected:
  void ResetCounts() const override;
  void CountTexel(uint32_t texel, int delta) const override;

 private:
  int Classify(uint32_t texel) const;

  std::vector<eng::Color> colors_;
  float tolerance_ = 0.1f;
  mutable std::vector<int> counts_;
};

}  // namespace pkg::texpaint
