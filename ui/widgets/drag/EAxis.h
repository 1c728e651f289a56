#pragma once

namespace Kel {

// A world axis a drag keeps fixed, or none.
enum class EAxis { kNone = 0, kX = 1, kY = 2, kZ = 3 };

}  // namespace Kel
