#pragma once

namespace eng {

// A position or movement on the screen in pixels, x right and y up from the bottom-left.
struct ScreenPoint {
  float x = 0;
  float y = 0;

  ScreenPoint operator+(const ScreenPoint& o) const { return {x + o.x, y + o.y}; }
  ScreenPoint operator-(const ScreenPoint& o) const { return {x - o.x, y - o.y}; }
  ScreenPoint& operator+=(const ScreenPoint& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  bool operator==(const ScreenPoint&) const = default;
};

}  // namespace eng
