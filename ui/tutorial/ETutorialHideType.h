#pragma once

namespace Kel {

// Which touch of the primary pointer hides a shown guide; the FilterUI kinds ignore
// touches that start over the UI.
enum class ETutorialHideType {
  None = 0,
  MouseDown = 1,
  MouseUp = 2,
  MouseMoved = 3,
  MouseDownFilterUI = 4,
  MouseUpFilterUI = 5,
  MouseMovedFilterUI = 6,
};

}  // namespace Kel
