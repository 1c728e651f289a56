#pragma once

namespace Kel {

// The axis a progress bar with node markers runs along.
enum class EDynamicNodeType { kHorizontal = 0, kVertical = 1 };

}  // namespace Kel
