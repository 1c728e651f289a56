/*
 * Turns vectors by handling direction and length separately, so each has its own limit per call.
 */
#include "world/actors/ActorMath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Kel {

eng::Vector3 ActorMath::Normalized(const eng::Vector3& v) {
  const float length = v.magnitude();
  return length > 1e-5f ? v / length : eng::Vector3::zero();
}

eng::Vector3 ActorMath::RotateTowards(const eng::Vector3& current, const eng::Vector3& target, float maxRadiansDelta,
                                      float maxMagnitudeDelta) {
  const float fromLength = current.magnitude(), toLength = target.magnitude();
  // A vector this short has no usable direction, so only the straight-line step applies, and
  // dividing by its length is avoided.
  if (fromLength <= 1e-5f || toLength <= 1e-5f)
    return eng::Vector3::MoveTowards(current, target, maxMagnitudeDelta);
  const eng::Vector3 from = current / fromLength, to = target / toLength;
  // Rounding can push the dot product just past 1, where acos would return NaN.
  const float angle = std::acos(std::clamp(eng::Vector3::Dot(from, to), -1.0f, 1.0f));
  eng::Vector3 direction = to;
  // With 90 degrees between the vectors and a limit of 30, the result is from turned by 30; within
  // the limit it is exactly to.
  if (angle > maxRadiansDelta) {
    eng::Vector3 axis = eng::Vector3::Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {  // opposite: turn about any axis across them
      axis = eng::Vector3::Cross(from, eng::Vector3::up());
      if (axis.sqrMagnitude() < 1e-12f) axis = eng::Vector3::Cross(from, eng::Vector3::right());
    }
    direction = eng::Quaternion::AngleAxis(maxRadiansDelta * eng::Mathf::Rad2Deg, axis.normalized()) * from;
  }
  return direction * eng::Mathf::MoveTowards(fromLength, toLength, maxMagnitudeDelta);
}

float ActorMath::Heading(const eng::Vector3& direction) {
  const float degrees = std::atan2(direction.x, direction.z) * eng::Mathf::Rad2Deg;
  // Facing negative x gives -90, returned as 270.
  return degrees < 0 ? degrees + 360.0f : degrees;
}

}  // namespace Kel
