#pragma once

namespace Kel {

// PopAll and PopWin destroy the page on close; Hide deactivates it and keeps it cached;
// Move and Recycle leave it live and visible.
enum class UICloseMode { PopAll = 0, PopWin = 1, Hide = 2, Move = 3, Recycle = 4 };

}  // namespace Kel
