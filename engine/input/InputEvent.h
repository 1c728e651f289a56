#pragma once
#include <string>
#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/input/ScreenPoint.h"
#include "engine/input/Touch.h"

namespace eng {

// One raw event from the window or a test. Positions are screen pixels with y up from the
// bottom-left; the runner flips the window's y before feeding.
struct InputEvent {
  enum class Type { MouseButtonDown, MouseButtonUp, MouseMove, Touch, KeyDown, KeyUp, Wheel, Text };

  Type type = Type::MouseMove;
  int button = 0;               // mouse buttons: 0 left, 1 right, 2 middle
  KeyCode key = KeyCode::None;  // keys
  int fingerId = 0;             // touch
  TouchPhase phase = TouchPhase::Began;
  ScreenPoint position;         // mouse move, touch
  ScreenPoint scroll;           // wheel
  std::string text;             // typed characters (UTF-8), as the keyboard composed them

  static InputEvent MouseButtonDown(int button) {
    InputEvent e = Of(Type::MouseButtonDown);
    e.button = button;
    return e;
  }
  static InputEvent MouseButtonUp(int button) {
    InputEvent e = Of(Type::MouseButtonUp);
    e.button = button;
    return e;
  }
  static InputEvent MouseMove(float x, float y) {
    InputEvent e = Of(Type::MouseMove);
    e.position = {x, y};
    return e;
  }
  static InputEvent TouchEvent(int fingerId, TouchPhase phase, float x, float y) {
    InputEvent e = Of(Type::Touch);
    e.fingerId = fingerId;
    e.phase = phase;
    e.position = {x, y};
    return e;
  }
  static InputEvent KeyDown(KeyCode key) {
    InputEvent e = Of(Type::KeyDown);
    e.key = key;
    return e;
  }
  static InputEvent KeyUp(KeyCode key) {
    InputEvent e = Of(Type::KeyUp);
    e.key = key;
    return e;
  }
  static InputEvent Wheel(float x, float y) {
    InputEvent e = Of(Type::Wheel);
    e.scroll = {x, y};
    return e;
  }
  static InputEvent Typed(std::string characters) {
    InputEvent e = Of(Type::Text);
    e.text = std::move(characters);
    return e;
  }
  static InputEvent Of(Type type) {
    InputEvent e;
    e.type = type;
    return e;
  }
};

}  // namespace eng
