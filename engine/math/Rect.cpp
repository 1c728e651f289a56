/*
 * Prints a rectangle's stored corner and size to two decimals; the stream operator reuses that
 * text through ToString.
 */
#include "engine/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace eng {

std::string Rect::ToString() const {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x_, y_, width_, height_);
  return buffer;
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) { return out << rect.ToString(); }

}  // namespace eng
