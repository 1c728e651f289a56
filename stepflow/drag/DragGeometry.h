#pragma once
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kel::drag_geometry {

// The unsigned angle in degrees between (a, b) and (0, 1); 0 for a vector too short to say.
inline float AngleFromUp(float a, float b) {
  const float length = std::sqrt(a * a + b * b);
  if (length * 1.0f < 1e-15f) return 0.0f;
  return std::acos(eng::Mathf::Clamp(b / length, -1.0f, 1.0f)) * eng::Mathf::Rad2Deg;
}

}  // namespace Kel::drag_geometry
