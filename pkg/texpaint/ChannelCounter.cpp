#include "pkg/texpaint/ChannelCounter.h"

#include <algorithm>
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
  for (int c = 0; c < 4; ++c) counts_[c] += delta * int(((texel >> (8 * c)) & 0xFF) >= thresholdByte_);
}

namespace {

// The four bytes of a texel in four 16-bit lanes.
inline uint64_t Spread(uint32_t texel) {
  uint64_t x = texel;
  x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
  return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}

}  // namespace

void ChannelCounter::CountChanges(std::span<const TexelChange> changes) const {
  // All four channels at once: a byte at or above the threshold carries into bit 8 of its
  // lane once (256 - threshold) is added. The lanes count up to 65535 before they are
  // emptied into the totals.
  const uint64_t add = uint64_t(256 - thresholdByte_) * 0x0001000100010001ull;
  constexpr uint64_t kCarry = 0x0001000100010001ull;
  constexpr size_t kBatch = 65535;
  for (size_t start = 0; start < changes.size(); start += kBatch) {
    const size_t end = std::min(changes.size(), start + kBatch);
    uint64_t gained = 0, lost = 0;
    for (size_t i = start; i < end; ++i) {
      gained += ((Spread(changes[i].after) + add) >> 8) & kCarry;
      lost += ((Spread(changes[i].before) + add) >> 8) & kCarry;
    }
    for (int k = 0; k < 4; ++k) counts_[k] += int((gained >> (16 * k)) & 0xFFFF) - int((lost >> (16 * k)) & 0xFFFF);
  }
}

}  // namespace pkg::texpaint
