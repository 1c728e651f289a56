/*
 * Formats a plane as text for logging, with the stream operator delegating to ToString so both
 * give identical output.
 */
#include "engine/math/Plane.h"

#include <cstdio>
#include <ostream>

namespace eng {

std::string Plane::ToString() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", distance_);
  return "(normal:" + normal_.ToString() + ", distance:" + buffer + ")";
}

std::ostream& operator<<(std::ostream& out, const Plane& plane) { return out << plane.ToString(); }

}  // namespace eng
