#pragma once
#include "pkg/texpaint/PaintCounter.h"

namespace pkg::texpaint {

// Counts, per channel, the texels whose value is at least `Threshold` (default 0.5): the
// painted share of a channel, such as how much of a transparent texture has been covered
// (`RatioA`).
class ChannelCounter : public PaintCounter {
  ENG_TYPE(ChannelCounter, PaintCounter)

 public:
  static void DescribeFields(eng::TypeBuilder<ChannelCounter>& b);

  float Threshold() const { return threshold_; }
  // Clamped to 0..1.
  void SetThreshold(float threshold);

  int CountR() const { return Count(0); }
  int CountG() const { return Count(1); }
  int CountB() const { return Count(2); }
  int CountA() const { return Count(3); }
  // Count / Total; 0 when nothing is counted.
  float RatioR() const { return Ratio(0); }
  float RatioG() const { return Ratio(1); }
  float RatioB() const { return Ratio(2); }
  float RatioA() const { return Ratio(3); }
  // Channel 0 red ... 3 alpha.
  int Count(int channel) const;
  float Ratio(int channel) const;

 protected:
  void ResetCounts() const override;
  void CountTexel(uint32_t texel, int delta) const override;
  void CountChanges(std::span<const TexelChange> changes) const override;

 private:
  float threshold_ = 0.5f;
  mutable uint32_t thresholdByte_ = 128;
  mutable int counts_[4] = {0, 0, 0, 0};
};

}  // namespace pkg::texpaint
