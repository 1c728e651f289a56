/*
 * Keeps formatting and the throwing path of Vector4 out of line; streaming goes through ToString,
 * so both print two decimals, as in (1.00, 0.50, 0.00, 0.00).
 */
#include "engine/math/Vector4.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace eng {

void Vector4::ThrowIndexOutOfRange(int index) {
  throw std::out_of_range("Vector4 index out of range: " + std::to_string(index));
}

std::string Vector4::ToString() const {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
  return buffer;
}

std::ostream& operator<<(std::ostream& out, const Vector4& v) { return out << v.ToString(); }

}  // namespace eng
