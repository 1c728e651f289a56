#pragma once
#include <cstdint>

namespace pkg::texpaint {

// One texel a dab changed: its index (y × width + x) and its packed RGBA bytes before and
// after. A texel painted twice in one dab appears twice, each step with its own values.
struct TexelChange {
  uint32_t index;
  uint32_t before;
  uint32_t after;
};

}  // namespace pkg::texpaint
