#pragma once
#include "engine/input/ScreenPoint.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen in the current frame.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  ScreenPoint position;
  ScreenPoint deltaPosition;  // movement this frame
  int tapCount = 1;
};

}  // namespace eng
