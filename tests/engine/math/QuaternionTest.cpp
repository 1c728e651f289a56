/*
 * Checks Quaternion mostly by what it does to vectors and by comparing whole rotations, because q
 * and -q, and many different Euler triples, describe the same rotation. AngleAxis serves as the
 * building block for expected values: ByAxes and Yaw compose or wrap it, and the Euler,
 * LookRotation, Slerp and RotateTowards tests lean on it. Angles are in degrees throughout.
 * Degenerate input, such as a zero vector, a zero axis or a zero quaternion, is expected to give
 * the identity or another valid unit rotation, never NaN.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::IsUnit;
using test::Near;
using test::SameAngle;
using test::SameRotation;

// Builds the Euler rotation from three single-axis turns as a reference for Quaternion::Euler. The
// rightmost factor applies first, so the order is z, x, y although the arguments come as x, y, z.
Quaternion ByAxes(float x, float y, float z) {
  return Quaternion::AngleAxis(y, Vector3::up()) * Quaternion::AngleAxis(x, Vector3::right()) *
         Quaternion::AngleAxis(z, Vector3::forward());
}

TEST(QuaternionEuler, AppliesZThenXThenY) {
  // Includes a pitch past 90, a yaw past 180 and a negative roll of more than half a turn, so the
  // order has to hold outside the usual ranges too.
  const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 95}, {89, -30, 10}, {0, 0, 45}, {120, 200, -300}};
  for (const Vector3& e : angles) {
    const Quaternion q = Quaternion::Euler(e);
    EXPECT_TRUE(SameRotation(q, ByAxes(e.x, e.y, e.z), 1e-4f)) << e;
    EXPECT_TRUE(IsUnit(q)) << e;
  }
  // Rotating (Euler(x, y, z) * v) equals rotating by z, then x, then y.
  const Vector3 v(0.3f, -1.2f, 2.0f);
  // Each step turns the result of the one before about a fixed world axis, which is the same as
  // multiplying the quaternions from right to left.
  const Vector3 rolled = Quaternion::AngleAxis(60, Vector3::forward()) * v;
  const Vector3 pitched = Quaternion::AngleAxis(30, Vector3::right()) * rolled;
  const Vector3 stepwise = Quaternion::AngleAxis(45, Vector3::up()) * pitched;
  EXPECT_TRUE(Near(Quaternion::Euler(30, 45, 60) * v, stepwise));
}

TEST(QuaternionEuler, RotatesAxesTheLeftHandedWay) {
  struct Case {
    Vector3 euler, input, expected;
  };
  // The last two rows mix all three angles. Roll does not move the forward axis, so its image is
  // (cos 30 * sin 45, -sin 30, cos 30 * cos 45) = (0.612, -0.5, 0.612).
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw right
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},   // positive pitch looks down
      {{0, 0, 90}, Vector3::right(), Vector3::up()},       // roll
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      {{30, 45, 60}, Vector3::forward(), {0.612372f, -0.5f, 0.612372f}},
      {{30, 45, 60}, Vector3::up(), {-0.435596f, 0.433013f, 0.789149f}},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-5f)) << c.euler << " * " << c.input;
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionEuler, EulerAnglesRoundTripAwayFromGimbalLock) {
  struct Case {
    Vector3 in, expected;
  };
  // Each pitch lies strictly between -90 and 90, where the angles can be recovered one by one.
  // They come back wrapped into 0 to 360, so -30 returns as 330 and 735 as 735 - 720 = 15.
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}},      {{-30, -45, -60}, {330, 315, 300}}, {{10, 200, -170}, {10, 200, 190}},
      {{80, 10, 350}, {80, 10, 350}},    {{-80, 359, 1}, {280, 359, 1}},      {{0, 0, 0}, {0, 0, 0}},
      {{45, 180, 90}, {45, 180, 90}},    {{0, -90, 0}, {0, 270, 0}},          {{60, 735, -30}, {60, 15, 330}},
      {{-0.5f, 0.5f, -0.25f}, {359.5f, 0.5f, 359.75f}},
  };
  for (const auto& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(SameAngle(e[i], c.expected[i], 2e-3f)) << "Euler" << c.in << " axis " << i << " gave " << e;
      // The upper bound is exclusive: an angle that rounds up to a full turn has to be reported as
      // 0.
      EXPECT_GE(e[i], 0.0f) << e;
      EXPECT_LT(e[i], 360.0f) << e;
    }
  }
}

TEST(QuaternionEuler, PitchBeyondNinetyAndGimbalLockStillDescribeTheRotation) {
  // These pitches are at, near or past 90 degrees, where the triple that comes back may differ
  // from the one put in. For example (100, 0, 0) is the same rotation as (80, 180, 180). For this
  // reason the loop rebuilds a quaternion and compares rotations, not angles.
  const Vector3 inputs[] = {{100, 0, 0},        {135, 20, -40},        {90, 30, 20},     {-90, 10, 70},
                            {89.99f, 40, 25},   {89.9995f, 40, 25},    {-89.9999f, 10, 300}, {90, 0, 0}};
  for (const Vector3& in : inputs) {
    const Quaternion q = Quaternion::Euler(in);
    const Vector3 e = q.eulerAngles();
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 2e-3f)) << "Euler" << in << " gave " << e;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f) << e;
      EXPECT_LT(e[i], 360.0f) << e;
    }
  }
  // With pitch at 90, yaw and roll turn about the same line, and only their difference matters:
  // (90, 30, 20) is the same rotation as (90, 10, 0). The convention is to put everything into yaw
  // and leave roll at exactly 0.
  const Vector3 locked = Quaternion::Euler(90, 30, 20).eulerAngles();
  EXPECT_TRUE(SameAngle(locked.x, 90, 1e-3f)) << locked;
  EXPECT_EQ(locked.z, 0.0f) << locked;
}

TEST(QuaternionLookRotation, PointsForwardAndKeepsUpOnTheUpSide) {
  struct Case {
    Vector3 forward, up;
  };
  // The forward vectors are not all unit length and up is rarely perpendicular to them, so both
  // must be adjusted inside LookRotation. The last row uses a sideways up, which forces a roll.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}, {{1, 2, 3}, {0, 1, 0}},
      {{1, 2, 3}, {0.3f, 1, -0.2f}}, {{-4, -1, 0.5f}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(IsUnit(q)) << c.forward;
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized())) << c.forward;
    const Vector3 up = q * Vector3::up();
    const Vector3 right = q * Vector3::right();
    // Forward is met exactly but up is only a hint. The right axis must be perpendicular to the
    // hint, and the resulting up may lean away from it as long as it stays on its side.
    EXPECT_NEAR(Vector3::Dot(right, c.up), 0.0f, 1e-5f) << "right leaves the forward-up plane, " << c.forward;
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << "upside down, " << c.forward;
  }
  // Without a second argument, world up is used, so looking right is a plain yaw of 90.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::AngleAxis(90, Vector3::up())));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
}

TEST(QuaternionLookRotation, DegenerateInputsGiveValidRotations) {
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero(), Vector3::zero()).Equals(Quaternion::identity()));
  // Forward along (or against) up, or no up at all: still a unit rotation facing forward.
  const Vector3 forwards[] = {{0, 1, 0}, {0, -1, 0}, {0, 5, 0}, {1, 0, 0}};
  const Vector3 ups[] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    const Quaternion q = Quaternion::LookRotation(forwards[i], ups[i]);
    EXPECT_TRUE(IsUnit(q)) << forwards[i];
    EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.w)) << forwards[i];
    // Only the facing direction is compared, because these inputs leave the roll undetermined.
    EXPECT_TRUE(Near(q * Vector3::forward(), forwards[i].normalized())) << forwards[i];
  }
}

TEST(QuaternionFromTo, TurnsFromOntoToIncludingOppositeVectors) {
  struct Case {
    Vector3 from, to;
  };
  // For opposite vectors the cross product is zero and gives no axis, so some perpendicular axis
  // has to be chosen. Which one is left open, since the test looks only at the turned vector and
  // the angle. Lengths may differ, as in (0, 0, 2) to (0, 3, 0).
  const Case cases[] = {
      {Vector3::right(), Vector3::left()},   {Vector3::up(), Vector3::down()},
      {Vector3::forward(), Vector3::back()}, {{1, 2, 3}, {-1, -2, -3}},
      {{1, 0, 0}, {0, 1, 0}},                {{0, 0, 2}, {0, 3, 0}},
      {{1, 1, 0}, {1, 1, 0}},                {{0.2f, -0.7f, 0.1f}, {-0.5f, 0.3f, 0.9f}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(IsUnit(q)) << c.from << " -> " << c.to;
    // A rotation keeps length, so both vectors are normalised before they are compared.
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f)) << c.from << " -> " << c.to;
    // The smallest such rotation: its angle is the angle between the vectors.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
  }
  EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()).Equals(Quaternion::identity()));
}

// Turn about world up, for tests where a single known angle is enough to predict the result.
Quaternion Yaw(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up()); }

TEST(QuaternionSlerp, ClampsTAndTakesTheShortArc) {
  const Quaternion a = Quaternion::Euler(10, 20, 30);
  const Quaternion b = Quaternion::Euler(-40, 100, 5);
  // A t outside 0 to 1 stops at the nearer end, so -1 gives a and 2 gives b.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 2), b));
  // The unclamped form carries on past the end at the same rate: twice 40 degrees is 80.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), Yaw(40), 2), Yaw(80)));
  // 270 degrees one way is 90 the other: halfway is -45, not 135.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), Yaw(270), 0.5f), Yaw(-45)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), Yaw(270), 0.5f), Yaw(-45)));
  // The same rotation written as -q changes nothing.
  const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.3f), Quaternion::Slerp(a, b, 0.3f)));
  // Constant angular speed: a quarter of the way is a quarter of the angle.
  const Quaternion pitch120 = Quaternion::AngleAxis(120, Vector3::right());
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), pitch120, 0.25f),
                           Quaternion::AngleAxis(30, Vector3::right())));
  const Quaternion mid = Quaternion::Slerp(a, b, 0.37f);
  EXPECT_TRUE(IsUnit(mid));
  // The same constant speed rule for two rotations with no shared axis, at a t that is not a
  // simple fraction.
  EXPECT_NEAR(Quaternion::Angle(a, mid), 0.37f * Quaternion::Angle(a, b), 1e-3f);
}

TEST(QuaternionAngle, MeasuresTheRotationBetween) {
  struct Case {
    Quaternion a, b;
    float expected;
  };
  const Quaternion q = Quaternion::Euler(20, 30, 40);
  // The 0.01 degree row guards precision: the cosine of half that angle rounds to 1 in a float, so
  // an acos of it would return 0. In the last row the extra turn is the right factor, which is
  // exactly the rotation between the two, whatever q is.
  const Case cases[] = {
      {Quaternion::identity(), Quaternion::AngleAxis(90, Vector3::up()), 90},
      {Quaternion::identity(), Quaternion::AngleAxis(270, Vector3::up()), 90},
      {q, Quaternion(-q.x, -q.y, -q.z, -q.w), 0},
      {Quaternion::identity(), Quaternion::AngleAxis(0.01f, Vector3::up()), 0.01f},
      {q, q * Quaternion::AngleAxis(33, Vector3(1, 2, 3)), 33},
  };
  for (const auto& c : cases) EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.expected, 2e-4f) << c.a << " " << c.b;
}

TEST(QuaternionRotateTowards, StepsByAtMostTheLimit) {
  const Quaternion to = Yaw(90);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), to, 30), Yaw(30)));
  // A limit larger than the remaining 90 degrees ends on the target and does not overshoot.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), to, 200), to));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), to, 0), Quaternion::identity()));
  // The angle left is zero here, so a step computed as limit over angle would have no defined
  // value. The target has to come back unchanged.
  EXPECT_TRUE(Quaternion::RotateTowards(to, to, 5).Equals(to));
}

TEST(QuaternionAngleAxis, RoundTripsAndHandlesDegenerateAxes) {
  struct Case {
    float angle;
    Vector3 axis;
  };
  // The angle and axis that come back need not be those given: -90 about up can equally be 270
  // about up or 90 about down. The loop therefore checks their ranges and rebuilds the rotation.
  const Case cases[] = {{57, {1, 2, 3}}, {-90, {0, 1, 0}}, {180, {0, 0, 1}}, {300, {-1, 0.5f, 0}}, {1e-3f, {1, 0, 0}}};
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::AngleAxis(c.angle, c.axis);
    float angle;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(angle, axis), q)) << c.angle << " about " << c.axis;
  }
  // Starts at -1 so that the 0 expected below must have been written by ToAngleAxis. The identity
  // has no axis of its own, and the agreed answer is the right vector.
  float angle = -1;
  Vector3 axis;
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_TRUE(axis.Equals(Vector3::right()));
  EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::zero()).Equals(Quaternion::identity()));
}

TEST(QuaternionAlgebra, InverseCompositionAndNormalize) {
  const Quaternion a = Quaternion::Euler(15, -70, 33);
  const Quaternion b = Quaternion::Euler(80, 5, -120);
  const Vector3 v(1, -2, 0.5f);
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity()));
  EXPECT_TRUE(Near((a * b) * v, a * (b * v)));  // b first, then a
  // A zero quaternion has no length to divide by, so the identity is returned in its place.
  EXPECT_TRUE(Quaternion::Normalize(Quaternion(0, 0, 0, 0)).Equals(Quaternion::identity()));
  EXPECT_TRUE(Quaternion::Normalize(Quaternion(0, 0, 0, 2)).Equals(Quaternion::identity()));
  EXPECT_TRUE(IsUnit(Quaternion(1, 2, 3, 4).normalized()));
  // Operator== compares rotations, so all four signs may be reversed without making the values
  // unequal.
  EXPECT_TRUE(a == Quaternion(-a.x, -a.y, -a.z, -a.w));
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(Quaternion().Equals(Quaternion::identity()));
}

}  // namespace
}  // namespace eng
