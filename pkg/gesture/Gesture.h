#pragma once
#include "engine/math/Vector2.h"
#include "pkg/gesture/Finger.h"

namespace pkg::gesture {

// What one event of GestureEvents reports. Positions are screen pixels; for two-finger
// events they are the fingers' centre and `finger` is the first of them.
struct Gesture {
  FingerPtr finger;
  int fingerIndex = -1;
  int touchCount = 0;           // fingers on the screen
  eng::Vector2 position;
  eng::Vector2 startPosition;
  eng::Vector2 deltaPosition;   // since the frame before
  float actionTime = 0;         // seconds since the finger went down
  float deltaTime = 0;          // the frame's unscaled time
  float deltaPinch = 0;         // how much the fingers' spread changed, in pixels (positive)
  float twistAngle = 0;         // degrees turned this frame, anticlockwise positive
  bool startedOverGui = false;
};

}  // namespace pkg::gesture
