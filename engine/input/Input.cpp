/*
 * Queues input events and turns them into per-frame state for the getters. Feed only checks and
 * stores; BeginFrame clears the previous frame's edges and deltas and then applies the queue, so
 * an event shows up no earlier than the next BeginFrame. Mouse, key, wheel and text events are
 * applied in that call, while a touch event may be held over so that a finger's begin and end fall
 * in different frames. When touches simulate the mouse, one finger at a time also drives the
 * pointer and button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/console/Console.h"

namespace eng {
namespace {

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

bool ValidKey(KeyCode key) { return key != KeyCode::None && key != KeyCode::Count; }

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }

}  // namespace

// Checking buttons and keys here is what lets Apply index its arrays without tests of its own.
void Input::Feed(const InputEvent& event) {
  const bool buttonEvent =
      event.type == InputEvent::Type::MouseButtonDown || event.type == InputEvent::Type::MouseButtonUp;
  if (buttonEvent && (event.button < 0 || event.button >= kMouseButtonCount)) {
    Console::Warning("Input: ignoring mouse button " + std::to_string(event.button));
    return;
  }
  const bool keyEvent = event.type == InputEvent::Type::KeyDown || event.type == InputEvent::Type::KeyUp;
  if (keyEvent && !ValidKey(event.key)) {
    Console::Warning("Input: ignoring an event without a key code");
    return;
  }
  pending_.push_back(event);
}

void Input::BeginFrame(float unscaledDeltaTime) {
  // A negative step counts as zero, so this clock, used for tap timing, does not run backwards.
  time_ += std::max(0.0f, unscaledDeltaTime);
  // Only the one-frame edges are cleared; held lasts until a release.
  for (ButtonState& state : mouse_) state.down = state.up = false;
  for (ButtonState& state : keys_) state.down = state.up = false;
  mouseDelta_ = {};
  scrollDelta_ = {};
  inputString_.clear();

  // A finished touch stays readable for the frame it ended in and goes now. This must precede the
  // loop below, which overwrites the phase that marks it as over.
  std::erase_if(touches_, [](const TouchSlot& slot) { return IsOver(slot.touch.phase); });
  for (TouchSlot& slot : touches_) {
    slot.touch.phase = TouchPhase::Stationary;
    slot.touch.deltaPosition = {};
    slot.reportedEdge = false;
  }

  // A finger's events keep their order: once one waits, the rest of that finger's wait too.
  // The lists are kept from frame to frame (a new deque allocates even when empty).
  std::deque<InputEvent>& waiting = waiting_;
  std::vector<int>& waitingFingers = waitingFingers_;
  waiting.clear();
  waitingFingers.clear();
  // If one finger's Began, Moved and Ended arrive together, Began is applied now, Moved is refused
  // and Ended waits behind it; both are applied in the next frame. Began, Ended, Began takes three
  // frames.
  for (const InputEvent& event : pending_) {
    if (event.type != InputEvent::Type::Touch) {
      Apply(event);
      continue;
    }
    const bool fingerWaits =
        std::find(waitingFingers.begin(), waitingFingers.end(), event.fingerId) != waitingFingers.end();
    if (fingerWaits || !ApplyTouch(event)) {
      if (!fingerWaits) waitingFingers.push_back(event.fingerId);
      waiting.push_back(event);
    }
  }
  // The swap reuses both buffers. The handled events left in waiting_ are cleared at the next
  // call.
  pending_.swap(waiting);
}

// Held buttons are dropped without an up edge. The last tap is cleared along with the clock, since
// its time would mean nothing after a restart from zero.
void Input::Reset() {
  pending_.clear();
  mouse_ = {};
  keys_ = {};
  mousePosition_ = mouseDelta_ = scrollDelta_ = {};
  inputString_.clear();
  touches_.clear();
  mouseFingerId_ = -1;
  lastTap_ = {};
  time_ = 0;
  reportedAxes_.clear();
}

void Input::Press(ButtonState& state) {
  // A repeated press while already held raises no second down edge.
  if (state.held) return;
  state.held = true;
  state.down = true;
}

// A press and release within one frame leave down and up both set and held false.
void Input::Release(ButtonState& state) {
  if (!state.held) return;
  state.held = false;
  state.up = true;
}

void Input::MoveMouse(ScreenPoint position) {
  // Moves within a frame add up: x going from 10 to 14 to 12 gives a delta of 2.
  mouseDelta_ += position - mousePosition_;
  mousePosition_ = position;
}

void Input::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::MouseButtonDown: Press(mouse_[static_cast<size_t>(event.button)]); break;
    case InputEvent::Type::MouseButtonUp: Release(mouse_[static_cast<size_t>(event.button)]); break;
    case InputEvent::Type::MouseMove: MoveMouse(event.position); break;
    case InputEvent::Type::KeyDown: Press(keys_[KeyIndex(event.key)]); break;
    case InputEvent::Type::KeyUp: Release(keys_[KeyIndex(event.key)]); break;
    case InputEvent::Type::Wheel: scrollDelta_ += event.scroll; break;
    case InputEvent::Type::Text: inputString_ += event.text; break;
    // BeginFrame sends touches to ApplyTouch instead, because they can be refused.
    case InputEvent::Type::Touch: break;
  }
}

Input::TouchSlot* Input::FindTouch(int fingerId) {
  for (TouchSlot& slot : touches_)
    if (slot.touch.fingerId == fingerId) return &slot;
  return nullptr;
}

// Starts or restarts a touch in the given slot. The tap count grows only when this begin is close
// enough, in time and distance, to where the last touch ended; otherwise it is 1.
void Input::BeginTouch(TouchSlot& slot, const InputEvent& event) {
  int tapCount = 1;
  if (lastTap_.valid && time_ - lastTap_.time <= kMultiTapSeconds) {
    const ScreenPoint gap = event.position - lastTap_.position;
    if (std::hypot(gap.x, gap.y) <= kMultiTapPixels) tapCount = lastTap_.count + 1;
  }
  slot.touch = {event.fingerId, TouchPhase::Began, event.position, {}, tapCount};
  slot.reportedEdge = true;

  // -1 means no finger drives the pointer. Other fingers leave the mouse alone until the driving
  // one ends.
  if (simulateMouseWithTouches_ && (mouseFingerId_ == -1 || mouseFingerId_ == event.fingerId)) {
    // The pointer jumps to the finger; a jump is not movement.
    mouseFingerId_ = event.fingerId;
    mousePosition_ = event.position;
    Press(mouse_[0]);
  }
}

// True means the event is finished with, even if it was ignored; false asks BeginFrame to keep it
// for the next frame.
bool Input::ApplyTouch(const InputEvent& event) {
  if (!touchSupported_) return true;
  TouchSlot* slot = FindTouch(event.fingerId);
  // After a begin or an end, a finger takes no further event in the same frame, so that edge stays
  // visible to the getters.
  if (slot && slot->reportedEdge) return false;

  switch (event.phase) {
    case TouchPhase::Began: {
      if (slot) {
        // A finger that began again without ending: its old touch is replaced.
        BeginTouch(*slot, event);
        return true;
      }
      if (!multiTouchEnabled_ && !touches_.empty()) {
        // A finger that is just lifting still holds its slot. Returning false queues the new one
        // until BeginFrame has removed that slot.
        const bool anotherDown = std::any_of(touches_.begin(), touches_.end(),
                                             [](const TouchSlot& s) { return !IsOver(s.touch.phase); });
        return anotherDown;  // ignored while a finger is down; waits while one is just lifting
      }
      BeginTouch(touches_.emplace_back(), event);
      return true;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
      if (!slot) return true;  // a finger we never saw begin
      // A Stationary event changes nothing, so it cannot hide a move already applied this frame.
      if (event.phase == TouchPhase::Moved) {
        slot->touch.deltaPosition += event.position - slot->touch.position;
        slot->touch.position = event.position;
        slot->touch.phase = TouchPhase::Moved;
        if (mouseFingerId_ == event.fingerId) MoveMouse(event.position);
      }
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      if (!slot) return true;
      // The end may lie away from the last move, so the remaining distance is counted as well.
      slot->touch.deltaPosition += event.position - slot->touch.position;
      slot->touch.position = event.position;
      slot->touch.phase = event.phase;
      slot->reportedEdge = true;
      // A canceled touch is not a tap and leaves the previous tap in place.
      if (event.phase == TouchPhase::Ended) lastTap_ = {true, event.position, time_, slot->touch.tapCount};
      if (mouseFingerId_ == event.fingerId) {
        // The pointer moves before the button is released, so the up edge is seen at the final
        // position. A finger already down does not take over; only a new begin does.
        MoveMouse(event.position);
        Release(mouse_[0]);
        mouseFingerId_ = -1;
      }
      return true;
    }
  }
  return true;
}

// A button out of range reads as false without a warning; the two getters below do the same.
bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtonCount && mouse_[static_cast<size_t>(button)].down;
}

bool Input::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtonCount && mouse_[static_cast<size_t>(button)].held;
}

bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtonCount && mouse_[static_cast<size_t>(button)].up;
}

bool Input::GetKeyDown(KeyCode key) const { return ValidKey(key) && keys_[KeyIndex(key)].down; }
bool Input::GetKey(KeyCode key) const { return ValidKey(key) && keys_[KeyIndex(key)].held; }
bool Input::GetKeyUp(KeyCode key) const { return ValidKey(key) && keys_[KeyIndex(key)].up; }

// Mouse buttons count as keys here and in anyKeyDown.
bool Input::anyKey() const {
  auto held = [](const ButtonState& s) { return s.held; };
  return std::any_of(keys_.begin(), keys_.end(), held) || std::any_of(mouse_.begin(), mouse_.end(), held);
}

bool Input::anyKeyDown() const {
  auto down = [](const ButtonState& s) { return s.down; };
  return std::any_of(keys_.begin(), keys_.end(), down) || std::any_of(mouse_.begin(), mouse_.end(), down);
}

float Input::KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const {
  const bool minus = GetKey(negative) || GetKey(negativeAlt);
  const bool plus = GetKey(positive) || GetKey(positiveAlt);
  // Opposite keys cancel to 0, and holding both keys of one side still gives 1.
  return static_cast<float>(plus) - static_cast<float>(minus);
}

float Input::GetAxisRaw(std::string_view axisName) const {
  if (axisName == "Mouse X") return mouseDelta_.x * kMouseSensitivity;
  if (axisName == "Mouse Y") return mouseDelta_.y * kMouseSensitivity;
  if (axisName == "Mouse ScrollWheel") return scrollDelta_.y * kMouseSensitivity;
  if (axisName == "Horizontal") return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  if (axisName == "Vertical") return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  // insert succeeds only the first time, so an unknown axis is logged once until Reset, even if it
  // is asked for in each frame.
  if (reportedAxes_.insert(std::string(axisName)).second)
    Console::Error("Input: unknown axis \"" + std::string(axisName) + "\"");
  return 0;
}

// Returns the raw value, with no smoothing.
float Input::GetAxis(std::string_view axisName) const { return GetAxisRaw(axisName); }

// The index is a position in the list, not a finger id, and can shift between frames as finished
// touches are removed.
Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    Console::Error("Input: no touch " + std::to_string(index) + " (touchCount " + std::to_string(touchCount()) + ")");
    return {};
  }
  return touches_[static_cast<size_t>(index)].touch;
}

}  // namespace eng
