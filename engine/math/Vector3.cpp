/*
 * Supplies the Vector3 members kept out of the header: text output, the index error, and a damped
 * spring step that eases a point towards a target and carries its velocity between calls.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace eng {

void Vector3::ThrowIndexOutOfRange(int index) {
  throw std::out_of_range("Vector3 index out of range: " + std::to_string(index));
}

std::string Vector3::ToString() const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", x, y, z);
  return buffer;
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) { return out << v.ToString(); }

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 limitedTarget = current - change;
  const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
  currentVelocity = (currentVelocity - temp * omega) * decay;
  Vector3 output = limitedTarget + (change + temp) * decay;
  const Vector3 toTarget = target - current;
  // A positive dot product means output has passed target, so it snaps there and drops the
  // velocity, which would otherwise carry the next step beyond.
  if (toTarget.sqrMagnitude() == 0.0f || Dot(toTarget, output - target) > 0.0f) {
    output = target;
    currentVelocity = zero();
  }
  return output;
}

}  // namespace eng
