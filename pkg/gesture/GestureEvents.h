#pragma once
#include "engine/ui/UIEvent.h"
#include "pkg/gesture/Gesture.h"

namespace pkg::gesture {

// Named touch events built on the gesture service's fingers (an engine service of its own,
// for components written against an event-per-gesture style), raised once per frame right
// after the service's own events:
//   OnTouchStart / OnTouchUp    a finger went down / lifted;
//   OnTouchDown                 every frame, for each finger on the screen;
//   OnTouchStart2Fingers        a second finger joined the first;
//   OnDragStart, OnDrag         one finger moved beyond the service's swipe threshold from
//                               where it went down, then every frame it moves;
//   OnPinch + OnPinchIn / Out   two fingers closed / spread (or the wheel turned down / up,
//                               `wheelPinchPixels` a notch, unless over the UI);
//   OnPinchEnd                  the pinch stopped: a finger lifted or the wheel rested;
//   OnTwist, OnTwistEnd         two fingers turned about their centre, and stopped.
class GestureEvents {
 public:
  GestureEvents();  // joins the current engine's frame, after the gesture service
  GestureEvents(const GestureEvents&) = delete;
  GestureEvents& operator=(const GestureEvents&) = delete;

  static GestureEvents& Current();
  static GestureEvents* Find();

  float wheelPinchPixels = 20;

  eng::UIEvent<const Gesture&> OnTouchStart;
  eng::UIEvent<const Gesture&> OnTouchDown;
  eng::UIEvent<const Gesture&> OnTouchUp;
  eng::UIEvent<const Gesture&> OnTouchStart2Fingers;
  eng::UIEvent<const Gesture&> OnDragStart;
  eng::UIEvent<const Gesture&> OnDrag;
  eng::UIEvent<const Gesture&> OnPinch;
  eng::UIEvent<const Gesture&> OnPinchIn;
  eng::UIEvent<const Gesture&> OnPinchOut;
  eng::UIEvent<const Gesture&> OnPinchEnd;
  eng::UIEvent<const Gesture&> OnTwist;
  eng::UIEvent<const Gesture&> OnTwistEnd;

 private:
  void Update();

  FingerPtr dragFinger_;  // the finger whose drag has started
  bool pinching_ = false;
  bool twisting_ = false;
  int lastOnScreen_ = 0;
};

}  // namespace pkg::gesture
