/*
 * Keeps the list of fingers for the current engine and raises touch events from it. Each frame
 * Update drops the fingers lifted the frame before, has ReadPointers gather the touches or the
 * mouse, matches these to fingers by index, and only then calls the listeners. Shared finger
 * objects carry a touch's state from frame to frame. The measuring functions compare the fingers'
 * current positions with their last ones, so a pinch, twist or move covers one frame.
 */
#include "pkg/gesture/GestureService.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/Input.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDrawList.h"

namespace pkg::gesture {
namespace {

eng::Vector2 ToVector(const eng::ScreenPoint& p) { return {p.x, p.y}; }

// The UI hit test of one frame: the draw list is built at most once, and only when asked,
// into the service's list, whose storage is reused from frame to frame.
class UIHits {
 public:
  UIHits(eng::UIDrawList& list, std::vector<int>& hits) : list_(list), hits_(hits) {}
  bool Over(const eng::Vector2& point) {
    if (!eng::EventSystem::current()) return false;
    if (!built_) eng::UIDrawList::Build(list_);
    built_ = true;
    list_.Raycast(point, hits_);
    return !hits_.empty();
  }

 private:
  eng::UIDrawList& list_;
  std::vector<int>& hits_;
  bool built_ = false;
};

template <class Position>
eng::Vector2 Mean(const FingerList& fingers, Position position) {
  if (fingers.empty()) return eng::Vector2::zero();
  eng::Vector2 sum;
  for (const FingerPtr& f : fingers) sum = sum + position(*f);
  return sum / static_cast<float>(fingers.size());
}

// Two fingers at x = 0 and x = 10 have their centre at 5 and give 5, half their gap; a ratio of
// two such distances equals the ratio of the gaps.
template <class Position>
float MeanDistance(const FingerList& fingers, Position position) {
  if (fingers.empty()) return 0;
  const eng::Vector2 centre = Mean(fingers, position);
  float sum = 0;
  for (const FingerPtr& f : fingers) sum += (position(*f) - centre).magnitude();
  return sum / static_cast<float>(fingers.size());
}

eng::Vector2 Now(const Finger& f) { return f.screenPosition; }
eng::Vector2 Before(const Finger& f) { return f.lastScreenPosition; }

}  // namespace

GestureService::GestureService() {
  eng::Engine::Current().AddHook(eng::FramePhase::Input, [this] { Update(); });
}

GestureService& GestureService::Current() { return eng::Engine::Current().Service<GestureService>(); }

GestureService* GestureService::Find() {
  return eng::Engine::HasCurrent() ? eng::Engine::Current().FindService<GestureService>() : nullptr;
}

FingerPtr GestureService::FindFinger(int index) const {
  // A finger lifted this frame can still be in the list beside a new one of the same index, so
  // only set fingers match.
  for (const FingerPtr& f : fingers_)
    if (f->set && f->index == index) return f;
  return nullptr;
}

void GestureService::ReadPointers() {
  pointers_.clear();
  const eng::Input& input = eng::Engine::Current().input();
  // Read before the early returns below, so the wheel counts with touches, with the mouse or with
  // neither.
  wheelDelta_ = input.mouseScrollDelta().y;
  if (input.touchCount() > 0) {
    mouseUpPending_ = false;
    for (int i = 0; i < input.touchCount(); ++i) {
      const eng::Touch t = input.GetTouch(i);
      const bool cancel = t.phase == eng::TouchPhase::Canceled;
      const bool up = cancel || t.phase == eng::TouchPhase::Ended;
      pointers_.push_back({t.fingerId, ToVector(t.position), t.phase == eng::TouchPhase::Began, up, cancel});
    }
    return;
  }
  if (!useMouse) {
    mouseUpPending_ = false;
    return;
  }
  const eng::Vector2 mouse = ToVector(input.mousePosition());
  if (mouseUpPending_) {
    mouseUpPending_ = false;
    pointers_.push_back({0, mouse, false, true, false});
    return;
  }
  const bool down = input.GetMouseButtonDown(0);
  const bool held = input.GetMouseButton(0);
  if (down) {
    pointers_.push_back({0, mouse, true, false, false});
    // The press is reported now and the lift in the next frame, through the branch above, so the
    // mouse never puts both into one pointer.
    mouseUpPending_ = !held;  // pressed and released within the frame
  } else if (held || input.GetMouseButtonUp(0)) {
    pointers_.push_back({0, mouse, false, !held, false});
  }
}

void GestureService::Update() {
  const float dt = eng::Time::unscaledDeltaTime();
  // Lifted fingers stay listed for the rest of the frame they lift in, so that readers of
  // fingers() see them, and leave here.
  std::erase_if(fingers_, [](const FingerPtr& f) { return !f->set; });
  for (const FingerPtr& f : fingers_) {
    f->lastSet = true;
    f->lastScreenPosition = f->screenPosition;
    f->tap = false;
    // Age grows before the tap test below, so the lifting frame's time counts towards
    // tapThreshold.
    f->age += dt;
  }
  ReadPointers();
  UIHits ui(uiList_, uiHits_);

  // A finger the input no longer reports (input reset, the mouse giving way to touches)
  // is lifted without a tap.
  for (const FingerPtr& f : fingers_) {
    const bool reported = std::any_of(pointers_.begin(), pointers_.end(),
                                      [&](const Pointer& p) { return p.index == f->index; });
    if (!reported) f->set = false;
  }
  for (const Pointer& p : pointers_) {
    FingerPtr f = FindFinger(p.index);
    if (f && p.down) {  // began again without ending: the old touch is over
      // The old finger stays listed until the next Update, next to the new one made below.
      f->set = false;
      f = nullptr;
    }
    if (!f) {
      if (p.up && !p.down) continue;  // the end of a touch we never saw
      f = std::make_shared<Finger>();
      f->index = p.index;
      f->set = true;
      // Equal positions make the first frame's movement zero.
      f->startScreenPosition = f->lastScreenPosition = f->screenPosition = p.position;
      f->startedOverGui = f->isOverGui = ui.Over(p.position);
      fingers_.push_back(f);
      continue;
    }
    f->screenPosition = p.position;
    if (p.up) {
      f->set = false;
      // With the default thresholds, 0.15 seconds and 40 pixels make a tap; 0.15 seconds and 60
      // pixels do not.
      f->tap = !p.cancel && f->age <= tapThreshold && f->ScreenDeltaFromStart().magnitude() <= swipeThreshold;
    } else {
      f->isOverGui = ui.Over(p.position);
    }
  }
  wheelOverGui_ = wheelDelta_ != 0 && ui.Over(ToVector(eng::Engine::Current().input().mousePosition()));

  onScreen_.clear();
  for (const FingerPtr& f : fingers_)
    if (f->set) onScreen_.push_back(f);
  // Listeners may add or remove listeners, or clear the service: run over this frame's copy,
  // made in storage kept from frame to frame.
  FingerList frame, onScreen;
  // The swap takes the kept storage into locals, so the loops below walk lists that no member
  // refers to.
  frame.swap(frameCopy_);
  onScreen.swap(onScreenCopy_);
  frame.assign(fingers_.begin(), fingers_.end());
  onScreen.assign(onScreen_.begin(), onScreen_.end());
  for (const FingerPtr& f : frame)
    if (f->Down()) OnFingerDown.Invoke(f);
  for (const FingerPtr& f : frame)
    if (f->set) OnFingerUpdate.Invoke(f);
  for (const FingerPtr& f : frame)
    if (f->Up()) {
      OnFingerUp.Invoke(f);
      if (f->tap) OnFingerTap.Invoke(f);
    }
  if (!onScreen.empty() || wheelDelta_ != 0) OnGesture.Invoke(onScreen);
  // Emptied before the storage goes back, so the kept buffers hold no finger alive between frames.
  frame.clear();
  onScreen.clear();
  if (frame.capacity() > frameCopy_.capacity()) frameCopy_.swap(frame);
  if (onScreen.capacity() > onScreenCopy_.capacity()) onScreenCopy_.swap(onScreen);
}

FingerList GestureService::GetFingers(bool ignoreStartedOverGui, bool ignoreIsOverGui,
                                      int requiredFingerCount) const {
  FingerList out;
  for (const FingerPtr& f : fingers_) {
    if (!f->set) continue;
    if (ignoreStartedOverGui && f->startedOverGui) continue;
    if (ignoreIsOverGui && f->isOverGui) continue;
    out.push_back(f);
  }
  if (requiredFingerCount > 0 && static_cast<int>(out.size()) != requiredFingerCount) out.clear();
  return out;
}

eng::Vector2 GestureService::GetScreenCenter(const FingerList& fingers) { return Mean(fingers, Now); }
eng::Vector2 GestureService::GetLastScreenCenter(const FingerList& fingers) { return Mean(fingers, Before); }
// If one of two fingers moves 10 pixels and the other rests, the centre moves 5.
eng::Vector2 GestureService::GetScreenDelta(const FingerList& fingers) {
  return GetScreenCenter(fingers) - GetLastScreenCenter(fingers);
}
float GestureService::GetScreenDistance(const FingerList& fingers) { return MeanDistance(fingers, Now); }
float GestureService::GetLastScreenDistance(const FingerList& fingers) { return MeanDistance(fingers, Before); }

float GestureService::GetPinchScale(const FingerList& fingers) const {
  float scale = 1;
  if (fingers.size() >= 2) {
    const float last = GetLastScreenDistance(fingers);
    const float now = GetScreenDistance(fingers);
    // A gap going from 100 to 120 pixels gives 1.2. Fingers that meet at one point leave the scale
    // at 1, which avoids a division by zero or a scale of 0.
    if (last > 0 && now > 0) scale = now / last;
  }
  // Powers let notches up and down cancel out: at 0.1, two up give 1.21 and two down about 0.83.
  if (wheelSensitivity > 0 && wheelDelta_ != 0 && !wheelOverGui_)
    scale *= std::pow(1 + wheelSensitivity, wheelDelta_);
  return scale;
}

float GestureService::GetPinchRatio(const FingerList& fingers) const {
  const float scale = GetPinchScale(fingers);
  return scale > 0 ? 1 / scale : 1;
}

float GestureService::GetTwistDegrees(const FingerList& fingers) {
  if (fingers.size() < 2) return 0;
  const eng::Vector2 centre = GetScreenCenter(fingers);
  const eng::Vector2 lastCentre = GetLastScreenCenter(fingers);
  float sum = 0;
  int counted = 0;
  for (const FingerPtr& f : fingers) {
    const eng::Vector2 a = f->lastScreenPosition - lastCentre;
    const eng::Vector2 b = f->screenPosition - centre;
    if (a.sqrMagnitude() < 1e-6f || b.sqrMagnitude() < 1e-6f) continue;  // on the centre: no direction
    // The cross and dot products give the signed turn from the old direction to the new: (1, 0) to
    // (0, 1) is +90 degrees. Measuring the turn itself, rather than subtracting two headings,
    // avoids a jump when a finger passes 180 degrees.
    sum += std::atan2(a.x * b.y - a.y * b.x, eng::Vector2::Dot(a, b));
    ++counted;
  }
  return counted ? sum / static_cast<float>(counted) * eng::Mathf::Rad2Deg : 0;
}

float GestureService::GetDampenFactor(float damping, float deltaTime) {
  if (damping <= 0) return 1;
  if (deltaTime <= 0) return 0;
  // Damping 10 over 0.1 seconds closes 1 - e^-1, about 63%. Two frames of 0.05 seconds leave the
  // same remainder, so the speed does not depend on the frame rate.
  return std::clamp(1 - std::exp(-damping * deltaTime), 0.0f, 1.0f);
}

}  // namespace pkg::gesture
