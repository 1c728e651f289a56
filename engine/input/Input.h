#pragma once
#include <array>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScreenPoint.h"
#include "engine/input/Touch.h"

namespace eng {

// The input state of one frame, built from the events fed since the previous frame.
// The runner and tests feed the same queue; BeginFrame consumes it. Main thread only.
//
// Frame rules:
// - Mouse buttons and keys: a press and a release fed for the same frame report both
//   GetXxxDown and GetXxxUp in that frame, and GetXxx is false afterwards.
// - Touches: each finger shows at most one of Began / Ended / Canceled per frame; its
//   events after that one wait for the next frame. So a tap fed within one frame reports
//   Began in that frame and Ended in the next. A finger without events in a frame is
//   Stationary; an Ended or Canceled touch is gone the frame after it was reported.
// - With simulateMouseWithTouches (on by default, as on phones) the first finger down also
//   drives mouse button 0 and the mouse position.
class Input {
 public:
  static constexpr int kMouseButtonCount = 3;
  // "Mouse X" / "Mouse Y" answer the pointer movement of the frame in pixels times this.
  static constexpr float kMouseSensitivity = 0.1f;
  // A touch that begins this soon after a tap ended, and this near to it, counts on from it.
  static constexpr float kMultiTapSeconds = 0.3f;
  static constexpr float kMultiTapPixels = 40.0f;

  void Feed(const InputEvent& event);
  void BeginFrame(float unscaledDeltaTime);
  // Forgets queued events, held buttons and keys, touches and the pointer; settings stay.
  void Reset();

  // Buttons 0 left, 1 right, 2 middle; any other number answers false.
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  ScreenPoint mousePosition() const { return mousePosition_; }
  ScreenPoint mouseScrollDelta() const { return scrollDelta_; }

  // "Mouse X", "Mouse Y" (movement × kMouseSensitivity), "Mouse ScrollWheel" (wheel y ×
  // kMouseSensitivity), "Horizontal" and "Vertical" (arrows or WASD, -1 / 0 / 1). GetAxis
  // applies no smoothing, so it equals GetAxisRaw. Another name answers 0 and is logged once.
  float GetAxis(std::string_view axisName) const;
  float GetAxisRaw(std::string_view axisName) const;

  bool GetKeyDown(KeyCode key) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  // The characters typed in this frame (UTF-8), in the order they came; empty when none.
  const std::string& inputString() const { return inputString_; }
  bool anyKey() const;      // a key or mouse button is held
  bool anyKeyDown() const;  // a key or mouse button went down this frame

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // In the order the fingers began. An index out of range is logged and answers a blank touch.
  Touch GetTouch(int index) const;

  // When off, touch events are dropped.
  bool touchSupported() const { return touchSupported_; }
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }
  // When off, a finger that comes down while another is on the screen is ignored.
  bool multiTouchEnabled() const { return multiTouchEnabled_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
  bool simulateMouseWithTouches() const { return simulateMouseWithTouches_; }
  void SetSimulateMouseWithTouches(bool simulate) { simulateMouseWithTouches_ = simulate; }

  size_t pendingEventCount() const { return pending_.size(); }

 private:
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct TouchSlot {
    Touch touch;
    bool reportedEdge = false;  // Began, Ended or Canceled was applied this frame
  };
  struct LastTap {
    bool valid = false;
    ScreenPoint position;
    float time = 0;
    int count = 0;
  };

  static void Press(ButtonState& state);
  static void Release(ButtonState& state);
  void Apply(const InputEvent& event);
  // False when the event has to wait for the next frame.
  bool ApplyTouch(const InputEvent& event);
  void BeginTouch(TouchSlot& slot, const InputEvent& event);
  TouchSlot* FindTouch(int fingerId);
  void MoveMouse(ScreenPoint position);
  float KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const;

  std::deque<InputEvent> pending_;
  std::deque<InputEvent> waiting_;  // BeginFrame's, kept for its storage
  std::vector<int> waitingFingers_;
  std::array<ButtonState, kMouseButtonCount> mouse_{};
  std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys_{};
  ScreenPoint mousePosition_;
  ScreenPoint mouseDelta_;
  ScreenPoint scrollDelta_;
  std::string inputString_;
  std::vector<TouchSlot> touches_;
  int mouseFingerId_ = -1;  // the finger driving the simulated mouse
  LastTap lastTap_;
  float time_ = 0;

  bool touchSupported_ = true;
  bool multiTouchEnabled_ = true;
  bool simulateMouseWithTouches_ = true;

  mutable std::set<std::string, std::less<>> reportedAxes_;
};

}  // namespace eng
