#pragma once

namespace Kel {

// Replace: a new page removes the last page of its layer. Stack: pages pile up and the
// page stack re-shows the one below when the top one closes.
enum class UIAddMode { Replace = 0, Stack = 1 };

}  // namespace Kel
