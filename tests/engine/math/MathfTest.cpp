/*
 * Checks the scalar helpers of Mathf, largely through tables of inputs and expected results. The
 * rows gather at the places where a simple formula goes wrong: halves, negative input, zero
 * lengths, wrapping angles, NaN and the ends of the int range. SmoothDamp is instead run as a
 * simulation, since it carries a velocity from call to call and its promises concern the whole
 * path. Noise is sampled over a grid and judged by its range, smoothness and repeatability.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace eng {
namespace {

struct UnaryCase {
  float input;
  float expected;
};

TEST(MathfRound, HalvesGoToEven) {
  // std::round would take 0.5 to 1 and 2.5 to 3, away from zero. The rows around 2.5 sit just
  // beside the half and must go to their nearer side. Near 4194304 floats are 0.5 apart, so the
  // half is still exact there, and adding 0.5 and flooring would give 4194305 instead of the even
  // 4194304. The -0.5 row accepts either zero, since -0.0 equals 0.0.
  const UnaryCase cases[] = {
      {0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},     {3.5f, 4.0f},       {-0.5f, 0.0f},
      {-1.5f, -2.0f}, {-2.5f, -2.0f}, {-3.5f, -4.0f},   {2.4999998f, 2.0f}, {2.5000002f, 3.0f},
      {-2.6f, -3.0f}, {0.0f, 0.0f},   {4194304.5f, 4194304.0f}, {4194305.5f, 4194306.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Round(c.input), c.expected) << "Round(" << c.input << ")";
    EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected)) << "RoundToInt(" << c.input << ")";
  }
}

TEST(MathfRound, FloorAndCeilToIntOfNegatives) {
  // A plain cast to int cuts towards zero and would give 0 here.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(-2.0f), -2);
  EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
}

struct WrapCase {
  float t;
  float length;
  float expected;
};

TEST(MathfWrap, RepeatTable) {
  // fmod keeps the sign of t, so -1 would stay -1 instead of becoming 2. For -1e-8 adding the
  // length rounds to exactly 360 in float, which is outside the range and has to become 0. A
  // length of zero or less answers 0.
  const WrapCase cases[] = {
      {5.0f, 3.0f, 2.0f},      {-1.0f, 3.0f, 2.0f},   {-3.0f, 3.0f, 0.0f},    {3.0f, 3.0f, 0.0f},
      {0.0f, 3.0f, 0.0f},      {7.5f, 2.5f, 0.0f},    {-0.5f, 2.0f, 1.5f},    {370.0f, 360.0f, 10.0f},
      {-10.0f, 360.0f, 350.0f}, {-1e-8f, 360.0f, 0.0f}, {1.0f, 0.0f, 0.0f},    {1.0f, -2.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const float r = Mathf::Repeat(c.t, c.length);
    EXPECT_NEAR(r, c.expected, 1e-5f) << "Repeat(" << c.t << ", " << c.length << ")";
    // The upper end is exclusive. The range is empty for a length of zero or less, so those rows
    // skip the check.
    if (c.length > 0.0f) {
      EXPECT_GE(r, 0.0f);
      EXPECT_LT(r, c.length);
    }
  }
}

TEST(MathfWrap, PingPongTable) {
  // A full cycle is twice the length: with length 2, 3 is on the way back and gives 4 - 3 = 1.
  // Unlike Repeat, the length itself can be reached. Negative times mirror positive ones, so -4.5
  // and 4.5 both give 0.5.
  const WrapCase cases[] = {
      {0.0f, 2.0f, 0.0f},  {1.0f, 2.0f, 1.0f},  {2.0f, 2.0f, 2.0f},  {3.0f, 2.0f, 1.0f},
      {4.0f, 2.0f, 0.0f},  {5.0f, 2.0f, 1.0f},  {-1.0f, 2.0f, 1.0f}, {-3.0f, 2.0f, 1.0f},
      {-4.5f, 2.0f, 0.5f}, {4.5f, 2.0f, 0.5f},  {1.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.expected, 1e-5f) << "PingPong(" << c.t << ", " << c.length << ")";
}

struct AngleCase {
  float current;
  float target;
  float expected;
};

TEST(MathfAngles, DeltaAngleIsShortestSignedInHalfOpenRange) {
  // Exactly opposite angles could go either way; the answer is +180 in both directions, even for a
  // target of -180. One degree more flips the sign: 0 to 181 is -179.
  const AngleCase cases[] = {
      {0, 90, 90},    {0, 270, -90},  {0, 180, 180},   {180, 0, 180},  {0, -180, 180},
      {10, 350, -20}, {350, 10, 20},  {-720, 45, 45},  {0, 540, 180},  {30, 30, 0},
      {90, -90, 180}, {-170, 170, -20}, {0, 181, -179}, {0, -179, -179}, {0, 179, 179},
  };
  for (const auto& c : cases) {
    const float d = Mathf::DeltaAngle(c.current, c.target);
    EXPECT_NEAR(d, c.expected, 1e-4f) << "DeltaAngle(" << c.current << ", " << c.target << ")";
    EXPECT_GT(d, -180.0f);
    EXPECT_LE(d, 180.0f);
  }
}

TEST(MathfAngles, MoveTowardsAngleAndLerpAngleCrossZero) {
  // Results are not wrapped back into 0 to 360: halfway from 350 to 10 is 360, not 0. When the
  // step covers the whole gap of 20 degrees, the target comes back as it was passed, 10 and not
  // 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.25f), 5, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2.0f), 90, 1e-4f);  // t is clamped
}

TEST(MathfLerp, InverseLerpIsClampedAndSafeForEqualEnds) {
  struct Case {
    float a, b, value, expected;
  };
  // Equal ends give 0 instead of a division by zero, whatever the value. Reversed ends work: (2.5
  // - 10) / (0 - 10) = 0.75.
  const Case cases[] = {
      {5, 5, 5, 0}, {5, 5, 10, 0}, {0, 10, 5, 0.5f}, {10, 0, 2.5f, 0.75f}, {0, 10, 20, 1}, {0, 10, -5, 0},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected)
        << "InverseLerp(" << c.a << ", " << c.b << ", " << c.value << ")";
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

TEST(MathfCompare, ApproximatelyIsRelative) {
  struct Case {
    float a, b;
    bool expected;
  };
  // The permitted gap grows with the size of the numbers: 0.5 passes at a million, while 0.00001
  // fails at 1. Near zero a purely relative gap would shrink to nothing, so a tiny absolute one
  // remains and 1e-45 still equals 0.
  const Case cases[] = {
      {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {0.0f, 0.0f, true},     {0.0f, 1e-45f, true},
      {0.0f, 1e-6f, false},      {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false}, {-1.0f, 1.0f, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << "Approximately(" << c.a << ", " << c.b << ")";
}

TEST(MathfCompare, SignOfZeroIsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // -0.0f compares equal to 0, so testing the value gives 1 where testing the sign bit would give
  // -1.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
}

TEST(MathfCompare, MinMaxOfListsAndSeveralValues) {
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
  // The list type is spelled out because empty braces alone do not tell the compiler the element
  // type. An empty list answers 0.
  EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
  EXPECT_EQ(Mathf::Max(1.0f, 5.0f, 2.0f, 4.0f), 5.0f);
  EXPECT_EQ(Mathf::Min(4, 2, 9), 2);
}

struct DampCase {
  float from;
  float to;
  float smoothTime;
  float maxSpeed;
  float deltaTime;
};

class SmoothDampTest : public ::testing::TestWithParam<DampCase> {};

TEST_P(SmoothDampTest, ApproachesMonotonicallyAndNeverOvershoots) {
  const DampCase c = GetParam();
  float current = c.from;
  float velocity = 0.0f;
  // Multiplying by the direction lets the same two assertions serve rising and falling cases.
  const float direction = c.to > c.from ? 1.0f : -1.0f;
  for (float time = 0.0f; time < 30.0f; time += c.deltaTime) {
    // velocity is both read and written by the call and must live on between steps; resetting it
    // would restart the motion each time.
    const float next = Mathf::SmoothDamp(current, c.to, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
    ASSERT_FALSE(std::isnan(next));
    ASSERT_GE((next - current) * direction, 0.0f) << "moved away at t=" << time;
    ASSERT_LE((next - c.to) * direction, 0.0f) << "passed the target at t=" << time;
    // The limit applies per step: 2 units per second at 0.02 s allows 0.04. The factor 1.001
    // leaves room for float rounding. At that speed the 10 units take at least 5 s, well within
    // the 30 s simulated.
    if (std::isfinite(c.maxSpeed)) {
      ASSERT_LE(std::fabs(next - current), c.maxSpeed * c.deltaTime * 1.001f) << "too fast at t=" << time;
    }
    current = next;
  }
  EXPECT_NEAR(current, c.to, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmoothDampTest,
                         ::testing::Values(DampCase{0, 10, 0.3f, Mathf::Infinity, 1.0f / 60},
                                           DampCase{10, 0, 0.3f, Mathf::Infinity, 1.0f / 60},
                                           DampCase{0, 10, 0.1f, Mathf::Infinity, 0.5f},  // step > smoothTime
                                           DampCase{-5, 5, 1.0f, 2.0f, 0.02f},            // speed-limited
                                           DampCase{3, -7, 0.0f, Mathf::Infinity, 0.1f}));  // zero smoothTime

TEST(MathfSmoothDamp, ZeroStepAndRestingStateStayFinite) {
  float velocity = 4.0f;
  // With no time passing, both the value and the velocity must stay as they are. Working out the
  // velocity as movement over time would be 0 / 0 here.
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 4.0f);
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_FALSE(std::isnan(velocity));
  // Already at the target with speed left: it stays there instead of coasting past.
  velocity = 4.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.02f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfSmoothDamp, AngleTakesTheShortWayRound) {
  float current = 350.0f;
  float velocity = 0.0f;
  for (int i = 0; i < 600; ++i) {
    const float next = Mathf::SmoothDampAngle(current, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
    // The angle is not wrapped on the way, so it climbs past 360 towards 370. That is why the end
    // is compared through DeltaAngle and not directly with 10.
    ASSERT_GE(next, current);  // up through 360, never down through 180
    current = next;
  }
  EXPECT_NEAR(Mathf::DeltaAngle(current, 10.0f), 0.0f, 1e-3f);
}

// Gradient noise is zero at whole coordinates, which maps to the middle of the 0 to 1 range.
// Negative coordinates are included because cutting towards zero instead of flooring would pick
// the wrong cell there.
TEST(MathfNoise, IsOneHalfOnTheLattice) {
  for (int x = -5; x <= 5; ++x)
    for (int y = -5; y <= 5; ++y) EXPECT_FLOAT_EQ(Mathf::PerlinNoise(float(x), float(y)), 0.5f) << x << "," << y;
}

TEST(MathfNoise, StaysInRangeVariesSmoothlyAndIsDeterministic) {
  // Each starts at the opposite end of the range, so the first sample replaces both.
  float low = 1.0f, high = 0.0f;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 200; ++j) {
      // The steps are no simple fractions, so samples fall at varied places within the cells. The
      // grid covers about 15 by 18 cells, with x entirely negative.
      const float x = -37.3f + i * 0.0731f;
      const float y = 12.9f + j * 0.0917f;
      const float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
      // Moving by 0.001 may change the value by less than 0.01, so a seam between cells would show
      // up as a jump.
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 1e-3f, y) - n), 0.01f) << "jump at " << x << "," << y;
      low = std::fmin(low, n);
      high = std::fmax(high, n);
    }
  // Real noise, not a constant or a tiny ripple.
  EXPECT_LT(low, 0.3f);
  EXPECT_GT(high, 0.7f);
  // 1e30 does not fit an int, so finding the cell needs care; the check asks merely for the same
  // answer twice. NaN gives the middle value.
  EXPECT_EQ(Mathf::PerlinNoise(1e30f, 0.5f), Mathf::PerlinNoise(1e30f, 0.5f));
  EXPECT_EQ(Mathf::PerlinNoise(NAN, 0.5f), 0.5f);
}

TEST(MathfPowers, Tables) {
  // The usual bit test, v & (v - 1) being zero, also holds for 0 and INT_MIN, so the sign has to
  // be checked as well.
  const std::vector<std::pair<int, bool>> isPower = {{0, false}, {1, true},   {2, true},       {3, false},
                                                     {64, true}, {96, false}, {-4, false},     {1 << 30, true},
                                                     {INT_MIN, false}};
  for (auto [v, expected] : isPower) EXPECT_EQ(Mathf::IsPowerOfTwo(v), expected) << v;
  // Zero and negatives go to 1, the smallest power. Above 1 << 30 the next power does not fit an
  // int, and the answer is 0.
  const std::vector<std::pair<int, int>> next = {{-5, 1},  {0, 1},    {1, 1},        {2, 2},       {3, 4},
                                                 {5, 8},   {64, 64},  {65, 128},     {1 << 30, 1 << 30},
                                                 {(1 << 30) + 1, 0}};
  for (auto [v, expected] : next) EXPECT_EQ(Mathf::NextPowerOfTwo(v), expected) << v;
  // Ties go up: 3 lies midway between 2 and 4 and gives 4, and 6 gives 8. For 90 the gaps are 26
  // down and 38 up, so it gives 64. INT_MAX is nearer to 2^31, but that does not fit, so it stays
  // at 1 << 30.
  const std::vector<std::pair<int, int>> closest = {{0, 1}, {1, 1},   {3, 4},   {5, 4},  {6, 8},
                                                    {7, 8}, {100, 128}, {90, 64}, {INT_MAX, 1 << 30}};
  for (auto [v, expected] : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(v), expected) << v;
}

TEST(MathfColorSpace, SrgbCurveAndRoundTrip) {
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
  EXPECT_NEAR(Mathf::LinearToGammaSpace(0.5f), 0.735357f, 1e-5f);
  EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
  EXPECT_NEAR(Mathf::GammaToLinearSpace(1.0f), 1.0f, 1e-6f);
  // The sRGB curve is a straight line up to 0.04045 and a power curve above it. The values lie on
  // both sides and on the joint itself, where mismatched thresholds in the two directions would
  // show.
  for (float v : {0.001f, 0.02f, 0.04045f, 0.1f, 0.5f, 0.9f, 1.0f})
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
}

}  // namespace
}  // namespace eng
