#pragma once

namespace Kel {

// The dimming mask behind a page: none; shown only; closing the page when touched;
// closing it when touched without anything visible.
enum class EnumMaskStatus { kNone = 0, kOnlyShow = 1, kTouchClose = 2, kTouchCloseAlpha = 3 };

}  // namespace Kel
