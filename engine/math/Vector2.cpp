/*
 * Holds the out-of-line parts of the 2D vector: text output, the index error and a damped-spring
 * smoothing step.
 */
#include "engine/math/Vector2.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace eng {

void Vector2::ThrowIndexOutOfRange(int index) {
  throw std::out_of_range("Vector2 index out of range: " + std::to_string(index));
}

std::string Vector2::ToString() const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", x, y);
  return buffer;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) { return out << v.ToString(); }

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  // Without elapsed time, position and velocity both stay untouched; NaN is caught too.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // The polynomial approximates e^x, so decay stays between 0 and 1 however long the step.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Shortening the gap limits the speed of the approach.
  const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector2 limitedTarget = current - change;
  const Vector2 temp = (currentVelocity + change * omega) * deltaTime;
  currentVelocity = (currentVelocity - temp * omega) * decay;
  Vector2 output = limitedTarget + (change + temp) * decay;
  const Vector2 toTarget = target - current;
  // A positive dot product means the step went past the target, so it stops there.
  if (toTarget.sqrMagnitude() == 0.0f || Dot(toTarget, output - target) > 0.0f) {
    output = target;
    currentVelocity = zero();
  }
  return output;
}

}  // namespace eng
