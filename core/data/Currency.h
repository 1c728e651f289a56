#pragma once
#include <cstdint>

namespace Kel {

// The player's money, stored as {"gold": n, "diamond": n}.
struct Currency {
  int32_t gold = 0;
  int32_t diamond = 0;

  // A new record of the sums, each held inside the 32-bit range rather than wrapping.
  Currency operator+(const Currency& other) const;
  bool operator==(const Currency&) const = default;
};

}  // namespace Kel
