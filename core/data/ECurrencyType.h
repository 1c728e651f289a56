/*
 * Gives the two currencies fixed 32-bit numbers, gold being zero.
 */
#pragma once
#include <cstdint>

namespace Kel {

enum class ECurrencyType : int32_t { kGold = 0, kDiamonds = 1 };

}  // namespace Kel
