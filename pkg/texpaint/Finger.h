#pragma once
#include <array>

#include "engine/math/Vector2.h"

namespace pkg::texpaint {

// The finger a hit screen paints with, in screen pixels. Listeners of the hit screen's
// finger events may move it before it paints (to pin it to an object, say).
struct Finger {
  eng::Vector2 ScreenPosition;
  // Where it was in the last three frames, the latest first; a stroke runs from
  // PreviousPositions[0] to ScreenPosition.
  std::array<eng::Vector2, 3> PreviousPositions{};
  eng::Vector2 StartPosition;
  bool Down = false;
  float Age = 0.0f;  // seconds since it came down
};

}  // namespace pkg::texpaint
