#pragma once
#include <functional>

#include "engine/math/Vector3.h"

namespace Kel {

// The game's one pointer: the left mouse button is asked first, then the first touch.
class GameInputManager {
 public:
  static bool IsTouchBegin();
  // Held button, or a first touch in its moved phase (a stationary finger is not moving).
  static bool IsTouchMoveing();
  // Released button, or a first touch in its ended phase (a cancelled one is not).
  static bool IsTouchEnd();
  // Released button, or exactly one touch and it ended.
  static bool IsClickTouch();
  // Whether the pointer (off the phone) or the first finger (on it) is over a UI element;
  // false while no UI event system is installed.
  static bool IsTouchedUI();
  // Off the phone the mouse position; on it the first touch's (z = 0). With no finger
  // down on the phone, the last position the touches left (the simulated mouse).
  static eng::Vector3 TouchPostion();
  static float GetAxisX();
  static float GetAxisY();
  static bool IsTouchMoved() { return GetAxisX() != 0.0f || GetAxisY() != 0.0f; }

  // The UI event system's hit test: the pointer id (-1 the mouse, else a finger id) over a
  // UI element. Installed by the UI layer; empty means there is no event system.
  using UIHitTest = std::function<bool(int pointerId)>;
  static void SetUIHitTest(UIHitTest test) { uiHitTest() = std::move(test); }

 private:
  static UIHitTest& uiHitTest() {
    static UIHitTest test;
    return test;
  }
};

}  // namespace Kel
