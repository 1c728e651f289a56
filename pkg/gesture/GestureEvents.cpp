/*
 * Turns the fingers that GestureService tracks into named events, one frame at a time. Update runs
 * as an Input-phase hook, takes the finger lists and packs each event's data into a Gesture,
 * either for one finger or for the first two taken together. Touch starts are raised first, then
 * drag, pinch and twist, then the ends of pinch and twist, and touch lifts last. The private
 * fields carry state between frames, so that starts and ends are raised on a change.
 */
#include "pkg/gesture/GestureEvents.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "pkg/gesture/GestureService.h"

namespace pkg::gesture {

GestureEvents::GestureEvents() {
  GestureService::Current();  // its hook runs first, so the fingers are this frame's
  eng::Engine::Current().AddHook(eng::FramePhase::Input, [this] { Update(); });
}

GestureEvents& GestureEvents::Current() { return eng::Engine::Current().Service<GestureEvents>(); }

GestureEvents* GestureEvents::Find() {
  return eng::Engine::HasCurrent() ? eng::Engine::Current().FindService<GestureEvents>() : nullptr;
}

void GestureEvents::Update() {
  const GestureService& service = GestureService::Current();
  const FingerList fingers = service.fingers();
  const FingerList onScreen = service.GetFingers();
  const int count = static_cast<int>(onScreen.size());
  const float dt = eng::Time::unscaledDeltaTime();

  auto of = [&](const FingerPtr& f) {
    Gesture g;
    g.finger = f;
    g.fingerIndex = f->index;
    // Counts the fingers still on the screen, so in OnTouchUp the lifting finger is left out: the
    // last one to lift reports 0.
    g.touchCount = count;
    g.position = f->screenPosition;
    g.startPosition = f->startScreenPosition;
    g.deltaPosition = f->ScreenDelta();
    g.actionTime = f->age;
    g.deltaTime = dt;
    g.startedOverGui = f->startedOverGui;
    return g;
  };
  const FingerList pair = count >= 2 ? FingerList{onScreen[0], onScreen[1]} : FingerList{};
  auto ofPair = [&] {
    Gesture g = of(pair[0]);
    g.position = GestureService::GetScreenCenter(pair);
    g.startPosition = (pair[0]->startScreenPosition + pair[1]->startScreenPosition) / 2;
    g.deltaPosition = GestureService::GetScreenDelta(pair);
    g.startedOverGui = pair[0]->startedOverGui || pair[1]->startedOverGui;
    return g;
  };

  for (const FingerPtr& f : fingers)
    if (f->Down()) OnTouchStart.Invoke(of(f));
  // Compared with last frame's count: going from 1 (or 0) to 2 raises it, while 3 back to 2 does
  // not.
  if (count >= 2 && lastOnScreen_ < 2) OnTouchStart2Fingers.Invoke(ofPair());
  lastOnScreen_ = count;
  for (const FingerPtr& f : onScreen) OnTouchDown.Invoke(of(f));

  // One finger drags; a second finger ends the drag.
  if (count == 1) {
    const FingerPtr& f = onScreen[0];
    if (dragFinger_ != f && f->ScreenDeltaFromStart().magnitude() > service.swipeThreshold) {
      dragFinger_ = f;
      OnDragStart.Invoke(of(f));
    }
    if (dragFinger_ == f && f->ScreenDelta().sqrMagnitude() > 0) OnDrag.Invoke(of(f));
  } else {
    // A finger left alone afterwards starts a new drag, at once if it is already past the
    // threshold from its own start.
    dragFinger_ = nullptr;
  }

  bool pinchedNow = false;
  if (count >= 2) {
    const float change = (pair[0]->screenPosition - pair[1]->screenPosition).magnitude() -
                         (pair[0]->lastScreenPosition - pair[1]->lastScreenPosition).magnitude();
    if (change != 0) {
      Gesture g = ofPair();
      g.deltaPinch = std::abs(change);
      OnPinch.Invoke(g);
      (change < 0 ? OnPinchIn : OnPinchOut).Invoke(g);
      pinchedNow = true;
    }
    const float twist = GestureService::GetTwistDegrees(pair);
    if (twist != 0) {
      Gesture g = ofPair();
      g.twistAngle = twist;
      OnTwist.Invoke(g);
      twisting_ = true;
    }
  }
  const float wheel = service.wheelDelta();
  if (!pinchedNow && wheel != 0 && !service.wheelOverGui()) {
    Gesture g = count > 0 ? of(onScreen[0]) : Gesture{};
    const eng::ScreenPoint mouse = eng::Engine::Current().input().mousePosition();
    g.touchCount = count;
    g.position = {mouse.x, mouse.y};
    g.deltaTime = dt;
    // deltaPinch is a size without a sign: 2 notches down at 20 pixels give 40, and OnPinchIn
    // tells the direction.
    g.deltaPinch = std::abs(wheel) * wheelPinchPixels;
    OnPinch.Invoke(g);
    (wheel > 0 ? OnPinchOut : OnPinchIn).Invoke(g);
    pinchedNow = true;
  }
  if (pinchedNow) {
    pinching_ = true;
  } else if (pinching_ && count < 2) {
    // Two fingers resting on the screen keep the pinch open; with fewer than two, it ends in the
    // first frame without a pinch.
    pinching_ = false;
    OnPinchEnd.Invoke(count > 0 ? of(onScreen[0]) : Gesture{});
  }
  if (twisting_ && count < 2) {
    twisting_ = false;
    OnTwistEnd.Invoke(count > 0 ? of(onScreen[0]) : Gesture{});
  }

  for (const FingerPtr& f : fingers)
    if (f->Up()) OnTouchUp.Invoke(of(f));
}

}  // namespace pkg::gesture
