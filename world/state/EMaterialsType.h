#pragma once
#include <cstdint>

namespace Kel {

// What the idle world pays and costs in.
enum class EMaterialsType : int32_t { KNone = 0, KGold = 1, KItemType = 2, KWood = 3, KStone = 4 };

}  // namespace Kel
