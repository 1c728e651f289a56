#pragma once
#include "engine/math/Vector3.h"

namespace Kel {

// The vector arithmetic of turning actors.
struct ActorMath {
  // current turned toward target by at most maxRadiansDelta, its length moved toward the
  // target's by at most maxMagnitudeDelta.
  static eng::Vector3 RotateTowards(const eng::Vector3& current, const eng::Vector3& target, float maxRadiansDelta,
                                    float maxMagnitudeDelta);
  // The vector scaled to length 1, or zero when its length is at most 1e-5.
  static eng::Vector3 Normalized(const eng::Vector3& v);
  // The heading (degrees about the vertical axis, 0 to 360) of a look along direction.
  static float Heading(const eng::Vector3& direction);
};

}  // namespace Kel
