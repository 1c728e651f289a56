/*
 * Checks the arithmetic of the two-, three- and four-component vectors against literal values.
 * Tests build their own vectors and share no state, so they can run in any order. Two kinds of
 * comparison run through them: Equals where the exact floats must come back, and Near or
 * EXPECT_NEAR where rounding is allowed. Several tests also fix the answer for input without a
 * natural one, such as a zero vector, equal points or a bad index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;

// A length too small to divide by must give exactly zero, not NaN or a huge vector; 1e-6 already
// counts as too small. For scale, (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0).
TEST(VectorNormalize, ZeroAndTinyVectorsBecomeZero) {
  EXPECT_TRUE(Vector3::zero().normalized().Equals(Vector3::zero()));
  EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized().Equals(Vector3::zero()));
  EXPECT_TRUE(Vector2::zero().normalized().Equals(Vector2::zero()));
  EXPECT_TRUE(Vector4::zero().normalized().Equals(Vector4::zero()));
  EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0)));
  EXPECT_TRUE(Near(Vector2(0, -5).normalized(), Vector2(0, -1)));
  EXPECT_TRUE(Near(Vector4(0, 0, 2, 0).normalized(), Vector4(0, 0, 1, 0)));
  Vector3 v(0, 0, 7);
  // Normalize changes the vector in place, while normalized() above leaves its source alone and
  // returns the result.
  v.Normalize();
  EXPECT_TRUE(Near(v, Vector3::forward()));
}

// The last row works out the formula: (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3). The rows of
// unit axes fix which way the product points.
TEST(VectorCross, IsLeftHandedWithTheUsualFormula) {
  struct Case {
    Vector3 a, b, expected;
  };
  const Case cases[] = {
      {Vector3::up(), Vector3::forward(), Vector3::right()},
      {Vector3::forward(), Vector3::right(), Vector3::up()},
      {Vector3::right(), Vector3::up(), Vector3::forward()},
      {Vector3::forward(), Vector3::up(), Vector3::left()},
      {Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(-3, 6, -3)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Vector3::Cross(c.a, c.b), c.expected)) << c.a << " x " << c.b;
    // Swapping the operands must flip the sign, so one row covers both orders.
    EXPECT_TRUE(Near(Vector3::Cross(c.b, c.a), -c.expected)) << c.b << " x " << c.a;
  }
}

TEST(VectorAngle, UnsignedAngleTable) {
  struct Case {
    Vector3 from, to;
    float expected;
  };
  const Case cases[] = {
      {Vector3::right(), Vector3::up(), 90},     {Vector3::right(), Vector3::left(), 180},
      {Vector3::right(), Vector3::right(), 0},   {Vector3::zero(), Vector3::up(), 0},
      {Vector3(1, 1, 0), Vector3(1, 0, 0), 45},  {Vector3(2, 0, 0), Vector3(-3, 3, 0), 135},
      // Small angles keep their precision (an acos of the dot product would answer 0).
      {Vector3(1, 0, 0), Vector3(1, 1e-4f, 0), 0.00572958f},
  };
  // The tolerance is 1e-4 degrees and grows only for expected angles above 100, to 1.8e-4 at 180.
  // It stays far below the 0.0057 of the smallest angle, so an answer of 0 there fails.
  for (const auto& c : cases)
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-4f * std::max(1.0f, c.expected * 0.01f))
        << c.from << " to " << c.to;
  EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(-1, 1)), 135, 1e-4f);
  // A zero vector has no direction, and the angle to it is defined as 0.
  EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0);
}

// The axis decides the sign: the same quarter turn from forward to right is +90 about up and -90
// about down.
TEST(VectorAngle, SignedAngleFollowsTheLeftHandedTurn) {
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90, 1e-4f);
  // Opposite vectors have a zero cross product, so the axis cannot give a sign; a half turn must
  // come out as +180.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::back(), Vector3::up()), 180, 1e-4f);
  // Vector2: counter-clockwise is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-4f);
}

TEST(VectorProjection, ProjectPlaneAndReflect) {
  // The length of the second vector must cancel out: dot 15 over squared length 25 is 0.6, and 0.6
  // * 5 = 3.
  EXPECT_TRUE(Near(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(0, 3, 0)));
  // Projecting onto zero would divide by a zero squared length; the result must be zero.
  EXPECT_TRUE(Near(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero()));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3(0, 2, 0)), Vector3(2, 0, 4)));
  // Reflection takes away twice the part along the normal: the dot is -1, so (1, -1, 0) gains 2 in
  // y.
  EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0)));
  EXPECT_TRUE(Near(Vector2::Reflect(Vector2(1, -2), Vector2::up()), Vector2(1, 2)));
  EXPECT_TRUE(Near(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4)));
}

TEST(VectorMotion, LerpClampsMoveTowardsStopsClampMagnitudeLimits) {
  const Vector3 a(1, 2, 3), b(3, 6, 9);
  // A clamped Lerp must land on the end points exactly, hence Equals. Unclamped, t = 2 adds the
  // difference (2, 4, 6) twice to a, giving (5, 10, 15).
  EXPECT_TRUE(Vector3::Lerp(a, b, 2.0f).Equals(b));
  EXPECT_TRUE(Vector3::Lerp(a, b, -1.0f).Equals(a));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(5, 10, 15)));
  EXPECT_TRUE(Near(Vector2::Lerp(Vector2(0, 0), Vector2(4, 8), 0.25f), Vector2(1, 2)));

  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0)));
  // A step longer than the distance returns the target itself, and a negative step, as in the next
  // check, moves away from it.
  EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 20).Equals(Vector3(10, 0, 0)));
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), -3), Vector3(-3, 0, 0)));
  // Start and target coincide, so there is no direction to normalise.
  EXPECT_TRUE(Vector3::MoveTowards(a, a, 1).Equals(a));

  // Length 5 against a limit of 2.5 halves the vector; under a limit of 6 it must come back
  // untouched.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0)));
  EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(3, 4, 0), 6).Equals(Vector3(3, 4, 0)));
  EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(0, 10), 1), Vector2(0, 1)));
}

TEST(VectorMotion, SmoothDampArrivesWithoutPassingTheTarget) {
  // The longest step, 0.5 s, exceeds the smoothing time of 0.3 s, where a plain integration would
  // be most likely to overshoot.
  for (float dt : {1.0f / 60, 0.1f, 0.5f}) {
    Vector3 current(0, 0, 0), velocity;
    const Vector3 target(4, -2, 7);
    const Vector3 way = target - current;
    for (float t = 0; t < 20; t += dt) {
      current = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, dt);
      // The dot product is negative while current is short of the target and turns positive once
      // it has passed, whatever the signs of the single components.
      ASSERT_LE(Vector3::Dot(current - target, way), 1e-5f) << "passed the target, dt=" << dt;
    }
    EXPECT_TRUE(Near(current, target, 1e-3f)) << "dt=" << dt;
  }
  // Already on the target but still moving: the velocity must be cleared too, or the next call
  // would carry the point away.
  Vector2 velocity(1, 1);
  EXPECT_TRUE(Vector2::SmoothDamp(Vector2(1, 1), Vector2(1, 1), velocity, 0.3f, 10, 0.02f).Equals(Vector2(1, 1)));
  EXPECT_TRUE(velocity.Equals(Vector2::zero()));
}

TEST(VectorEquality, ApproximateOperatorExactEquals) {
  const Vector3 v(1, 2, 3);
  // Floats near 3 lie about 2.4e-7 apart, so adding 1e-6 does change the value. The operator,
  // which goes by squared distance, overlooks that change, and Equals does not.
  EXPECT_TRUE(v == Vector3(1, 2, 3 + 1e-6f));  // squared distance 1e-12
  EXPECT_FALSE(v.Equals(Vector3(1, 2, 3 + 1e-6f)));
  EXPECT_FALSE(v == Vector3(1, 2, 3.0001f));  // squared distance 1e-8
  EXPECT_TRUE(v != Vector3(1, 2, 3.0001f));
  EXPECT_TRUE(Vector2(1, 2) == Vector2(1 + 1e-6f, 2));
  EXPECT_FALSE(Vector4(0, 0, 0, 1) == Vector4(0, 0, 0, 1.001f));
}

TEST(VectorIndexing, ReadsWritesAndRejectsBadIndices) {
  Vector3 v(1, 2, 3);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[2], 3);
  // The index operator returns a reference, so the write reaches the named component.
  v[1] = 9;
  EXPECT_EQ(v.y, 9);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(v[-1], std::out_of_range);
  Vector2 u(4, 5);
  EXPECT_EQ(u[1], 5);
  EXPECT_THROW(u[2], std::out_of_range);
  Vector4 w(1, 2, 3, 4);
  w[3] = 8;
  EXPECT_EQ(w.w, 8);
  EXPECT_THROW(w[4], std::out_of_range);
}

TEST(VectorConversions, WidenImplicitlyNarrowExplicitly) {
  // These initialisations with = compile only while the widening conversions stay implicit.
  // Missing components become 0, including w.
  const Vector3 fromV2 = Vector2(1, 2);
  EXPECT_TRUE(fromV2.Equals(Vector3(1, 2, 0)));
  EXPECT_TRUE(Vector2(Vector3(1, 2, 3)).Equals(Vector2(1, 2)));
  const Vector4 fromV3 = Vector3(1, 2, 3);
  EXPECT_TRUE(fromV3.Equals(Vector4(1, 2, 3, 0)));
  const Vector4 fromV2too = Vector2(5, 6);
  EXPECT_TRUE(fromV2too.Equals(Vector4(5, 6, 0, 0)));
  EXPECT_TRUE(Vector3(Vector4(1, 2, 3, 4)).Equals(Vector3(1, 2, 3)));
  EXPECT_TRUE(Vector2(Vector4(1, 2, 3, 4)).Equals(Vector2(1, 2)));
  // Mixed arithmetic widens to the larger type.
  EXPECT_TRUE((Vector3(1, 1, 1) + Vector2(1, 2)).Equals(Vector3(2, 3, 1)));
}

TEST(VectorComponentWise, ScaleMinMax) {
  EXPECT_TRUE(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)).Equals(Vector3(2, 0, -3)));
  EXPECT_TRUE(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 0, -1)).Equals(Vector3(1, 0, -2)));
  EXPECT_TRUE(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 0, -1)).Equals(Vector3(3, 5, -1)));
  // Multiplying two vectors works per component; it is not a dot product.
  EXPECT_TRUE((Vector2(2, 3) * Vector2(4, 5)).Equals(Vector2(8, 15)));
  EXPECT_TRUE(Vector2::Perpendicular(Vector2(1, 0)).Equals(Vector2(0, 1)));
}

TEST(VectorText, TwoDecimals) {
  // 0.126 shows rounding, as cutting off digits would print 0.12.
  EXPECT_EQ(Vector3(1, -2.5f, 0.126f).ToString(), "(1.00, -2.50, 0.13)");
  EXPECT_EQ(Vector2(0, 1).ToString(), "(0.00, 1.00)");
}

}  // namespace
}  // namespace eng
