/*
 * Tolerant comparisons for the math tests, returned as gtest assertion results so that a failure
 * prints both values. The Near overloads for vectors and colours go through one component loop,
 * while matrices have their own. Rotations and angles are compared by the angle between them,
 * because different numbers can stand for the same turn. A NaN in either value fails each of these
 * checks.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng::test {

// Component-wise |a - b| <= tolerance, with both values in the failure message.
template <class T>
::testing::AssertionResult ComponentsNear(const T& actual, const T& expected, float tolerance, int count) {
  // The condition below is a negated <=, not a >, because comparisons with NaN are false and a
  // plain > would let NaN pass. It also means that two equal infinities fail, as their difference
  // is NaN. The caller's count must not exceed what operator[] allows for T.
  for (int i = 0; i < count; ++i)
    if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
      std::ostringstream text;
      // Nine digits tell any two floats apart; with the default six, "got" and "want" could look
      // the same.
      text.precision(9);
      text << "got " << actual << ", want " << expected << " (component " << i << " differs by "
           << std::fabs(actual[i] - expected[i]) << ", tolerance " << tolerance << ")";
      return ::testing::AssertionFailure() << text.str();
    }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const Vector2& a, const Vector2& b, float tolerance = 1e-5f) {
  return ComponentsNear(a, b, tolerance, 2);
}
inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tolerance = 1e-5f) {
  return ComponentsNear(a, b, tolerance, 3);
}
inline ::testing::AssertionResult Near(const Vector4& a, const Vector4& b, float tolerance = 1e-5f) {
  return ComponentsNear(a, b, tolerance, 4);
}
// Four components, so alpha has to match too.
inline ::testing::AssertionResult Near(const Color& a, const Color& b, float tolerance = 1e-5f) {
  return ComponentsNear(a, b, tolerance, 4);
}

// Same rotation (q and -q are one rotation) within toleranceDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b,
                                               float toleranceDegrees = 1e-3f) {
  // Comparing components would report q and -q as different. The tolerance is in degrees, unlike
  // the other quaternion check.
  const float angle = Quaternion::Angle(a, b);
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << a << ", want " << b << ": " << angle << " degrees apart";
}

inline ::testing::AssertionResult IsUnit(const Quaternion& q, float tolerance = 1e-5f) {
  const float length = std::sqrt(Quaternion::Dot(q, q));
  if (std::fabs(length - 1.0f) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << q << " has length " << length;
}

inline ::testing::AssertionResult Near(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
  // Goes through the storage array, so the index in the message is the position in m, not a row
  // and column.
  for (int i = 0; i < 16; ++i)
    if (!(std::fabs(a.m[i] - b.m[i]) <= tolerance))
      return ::testing::AssertionFailure() << "element m[" << i << "] differs:\n" << a << "want\n" << b;
  return ::testing::AssertionSuccess();
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float a, float b, float tolerance = 1e-3f) {
  // remainder brings the difference into -180 to 180, which plain subtraction would not: 359 and 1
  // differ by 358, which becomes -2, so they are 2 degrees apart.
  const float d = std::fabs(std::remainder(a - b, 360.0f));
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " and " << b << " are " << d << " degrees apart";
}

}  // namespace eng::test
