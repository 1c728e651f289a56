#pragma once

namespace Kel {

// Where a spawned effect is placed.
enum class EnumFXPosType { kUnFollow = 0, kFollow = 1, kTarget = 2, kSelectPos = 3 };

}  // namespace Kel
