#pragma once
#include <cstdint>

namespace Kel {

// Gold and diamonds as the analytics reports count them.
struct CurrencyType {
  int32_t gold = 0;
  int32_t diamond = 0;
  CurrencyType operator+(const CurrencyType& other) const { return {gold + other.gold, diamond + other.diamond}; }
};

}  // namespace Kel
