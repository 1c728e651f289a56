#include "pkg/texpaint/ChannelCounter.h"

#include <cmath>

namespace pkg::texpaint {

ENG_REGISTER(ChannelCounter) { ChannelCounter::DescribeFields(b); }

void ChannelCounter::DescribeFields(eng::TypeBuilder<ChannelCounter>& b) {
  b.Field("threshold", &ChannelCounter::threshold_);
}

void ChannelCounter::SetThreshold(float threshold) {
  threshold_ = threshold < 0 ? 0 : threshold > 1 ? 1 : threshold;
  MarkStale();
}

int ChannelCounter::Count(int channel) const {
  if (channel < 0 || channel > 3) return 0;
  Refresh();
  return counts_[channel];
}

float ChannelCounter::Ratio(int channel) const {
  const int total = Total();
  return total > 0 ? float(Count(channel)) / float(total) : 0.0f;
}

void ChannelCounter::ResetCounts() const {
  for (int& c : counts_) c = 0;
  // A byte b reads as b / 255: the smallest byte at or above the threshold.
  const float t = threshold_ < 0 ? 0 : threshold_ > 1 ? 1 : threshold_;
  thresholdByte_ = uint32_t(std::ceil(t * 255.0f - 1e-4f));
}

void ChannelCounter::CountTexel(uint32_t texel, int delta) const {
  for (int c = 0; c < 4; ++c)
    if (((texel >> (8 * c)) & 0xFF) >= thresholdByte_) counts_[c] += delta;
}

}  // namespace pkg::texpaint
