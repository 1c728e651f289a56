#pragma once
#include <cstdint>

namespace Kel {

// Whether levels past the end of the level table are drawn at random.
enum class LevelRandomType : int32_t { kNormal = 0, kRandom = 1 };

}  // namespace Kel
