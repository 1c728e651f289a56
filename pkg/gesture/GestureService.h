#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEvent.h"
#include "pkg/gesture/Finger.h"

namespace pkg::gesture {

// The touch-gesture service of one engine (an engine service): it turns the engine's
// pointer input into fingers, once per frame as soon as the input is read, and raises
// its events, in this order:
//   OnFingerDown    each finger that went down this frame;
//   OnFingerUpdate  each finger on the screen (its down frame included);
//   OnFingerUp      each finger that lifted (or was cancelled) this frame;
//   OnFingerTap     each of those that counts as a tap (see tapThreshold, swipeThreshold);
//   OnGesture       the fingers on the screen, when there is one or the wheel turned.
// Touches come from the engine's touches; while there are none, the mouse's left button is
// finger 0. The mouse wheel pinches (GetPinchScale). Whether a finger is over the UI is the
// UI event system's hit test at its position; without an event system nothing is.
//
// Listeners hold ids (AddListener); a component removes its own when it is destroyed,
// through Find() (the service may already be gone when the engine shuts down).
class GestureService {
 public:
  static constexpr float kDefaultTapThreshold = 0.2f;
  static constexpr float kDefaultSwipeThreshold = 50.0f;
  static constexpr float kDefaultWheelSensitivity = 0.1f;

  GestureService();  // joins the current engine's frame
  GestureService(const GestureService&) = delete;
  GestureService& operator=(const GestureService&) = delete;

  static GestureService& Current();  // made on first use
  static GestureService* Find();     // null when no one has used it

  // The longest age of a touch that still counts as a tap, in seconds.
  float tapThreshold = kDefaultTapThreshold;
  // The farthest a tap may end from where it went down, in pixels.
  float swipeThreshold = kDefaultSwipeThreshold;
  // One wheel notch up scales a pinch by 1 + this (down by its inverse); 0 turns it off.
  float wheelSensitivity = kDefaultWheelSensitivity;
  // Whether the mouse is finger 0 while no touches are on the screen.
  bool useMouse = true;

  eng::UIEvent<const FingerPtr&> OnFingerDown;
  eng::UIEvent<const FingerPtr&> OnFingerUpdate;
  eng::UIEvent<const FingerPtr&> OnFingerUp;
  eng::UIEvent<const FingerPtr&> OnFingerTap;
  eng::UIEvent<const FingerList&> OnGesture;

  // This frame's fingers, on the screen or lifted this frame, in the order they went down.
  const FingerList& fingers() const { return fingers_; }
  // The fingers on the screen, less those that went down over the UI or are over it now
  // when asked to; with a required count, none unless exactly that many are left.
  FingerList GetFingers(bool ignoreStartedOverGui = false, bool ignoreIsOverGui = false,
                        int requiredFingerCount = 0) const;
  // This frame's wheel turn in notches, up positive, and whether the mouse was over the UI.
  float wheelDelta() const { return wheelDelta_; }
  bool wheelOverGui() const { return wheelOverGui_; }

  // Several fingers as one: their mean position now and the frame before, and its move.
  static eng::Vector2 GetScreenCenter(const FingerList& fingers);
  static eng::Vector2 GetLastScreenCenter(const FingerList& fingers);
  static eng::Vector2 GetScreenDelta(const FingerList& fingers);
  // Their mean distance from their centre, now and the frame before.
  static float GetScreenDistance(const FingerList& fingers);
  static float GetLastScreenDistance(const FingerList& fingers);
  // How much the fingers spread this frame: above 1 when they move apart, below 1 when they
  // close, 1 with fewer than two; times the wheel's share (up spreads) unless the mouse is
  // over the UI. The ratio is its inverse, to scale a distance that shrinks as they spread.
  float GetPinchScale(const FingerList& fingers) const;
  float GetPinchRatio(const FingerList& fingers) const;
  // How far the fingers turned about their centre this frame, in degrees, anticlockwise
  // positive; 0 with fewer than two.
  static float GetTwistDegrees(const FingerList& fingers);
  // The share of a remaining distance to close in a frame of `deltaTime` for a damping rate:
  // 1 − e^(−damping × deltaTime), in [0, 1]; a damping of 0 or less closes it at once.
  static float GetDampenFactor(float damping, float deltaTime);

 private:
  struct Pointer {
    int index;
    eng::Vector2 position;
    bool down;     // went down this frame
    bool up;       // lifted this frame
    bool cancel;   // lifted without a tap
  };

  void Update();
  void ReadPointers();
  FingerPtr FindFinger(int index) const;

  FingerList fingers_;
  std::vector<Pointer> pointers_;
  FingerList onScreen_;
  bool mouseUpPending_ = false;  // a press and release within one frame lifts in the next
  float wheelDelta_ = 0;
  bool wheelOverGui_ = false;
  eng::UIDrawList uiList_;  // the frame's UI hit test
  std::vector<int> uiHits_;
  FingerList frameCopy_, onScreenCopy_;  // storage for the listeners' copies
};

}  // namespace pkg::gesture
