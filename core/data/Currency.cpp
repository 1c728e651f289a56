/*
 * Adds two money records field by field, clamping each sum instead of letting it overflow.
 */
#include "core/data/Currency.h"

#include <algorithm>
#include <limits>

namespace Kel {

namespace {
int32_t SaturatingAdd(int32_t a, int32_t b) {
  // Widened before adding: 2147483647 + 1 is 2147483648 here and comes back as 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
}  // namespace

Currency Currency::operator+(const Currency& other) const {
  return Currency{SaturatingAdd(gold, other.gold), SaturatingAdd(diamond, other.diamond)};
}

}  // namespace Kel
