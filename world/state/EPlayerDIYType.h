#pragma once
#include <cstdint>

namespace Kel {

// The kind of a made toy.
enum class EPlayerDIYType : int32_t { KNone = 0, KSquishy = 1, KTape = 2, KCandyFloss = 3, KGrooveBox = 4 };

}  // namespace Kel
