#pragma once
#include <cstdint>

namespace Kel {

// Item kinds of the item table and of the level screen's lists.
enum class EItemType : int32_t {
  kNone = 0,
  kTapeColor = 1,
  kTapeBody = 2,
  kTapeEyes = 3,
  kTapeHorn = 4,
  kTapeMouth = 5,
  kModel = 6,
  kGrooveModel = 7,
  kGoldParticle = 8,
  kColor = 9,
  kToyColor = 10,
  kRavageIcon = 11,
  kCookieModel = 12,
  kCookieColor = 13,
  kGrooveColor = 14,
  CupWafer = 15,
  WaterInjection = 16,
};

}  // namespace Kel
