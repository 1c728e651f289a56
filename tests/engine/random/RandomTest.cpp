/*
 * Tests the Random generator for repeatability, for the bounds of its ranges and for the shapes of
 * its geometric draws. Every generator has a fixed seed, so even the statistical checks give the
 * same result on each run for a given implementation.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/console/Console.h"

namespace eng {
namespace {

// Takes the generator by reference, so the draws advance the caller's state.
std::vector<uint32_t> Draw(Random& random, int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(random.NextUInt());
  return out;
}

TEST(RandomTest, SeedFixesTheSequence) {
  Random a(12345);
  Random b(99);
  // The new seed must replace the state left by 99 completely for the sequences to agree.
  b.InitState(12345);
  EXPECT_EQ(Draw(a, 100), Draw(b, 100));

  Random c(12346);
  Random d(12345);
  EXPECT_NE(Draw(c, 4), Draw(d, 4)) << "neighbouring seeds must not give the same sequence";
}

TEST(RandomTest, SequenceIsPinnedAcrossBuilds) {
  // Saved games and replays depend on these exact numbers on every platform.
  Random random(42);
  const std::vector<uint32_t> first = Draw(random, 4);
  Random again(42);
  EXPECT_EQ(first, Draw(again, 4));
  // The comparison above only proves repeatability within one build. These literals also fail when
  // the algorithm or the seeding changes.
  EXPECT_EQ(first, (std::vector<uint32_t>{0xD2F9822Cu, 0xDF64F10Eu, 0xF13B69DBu, 0xE6B7406Du}));
}

TEST(RandomTest, StateCanBeSavedAndRestored) {
  Random random(7);
  Draw(random, 10);
  // A copy, so the 20 draws that follow do not move the saved position.
  const Random::State saved = random.state();
  const std::vector<uint32_t> expected = Draw(random, 20);

  Random other(1);
  ASSERT_TRUE(other.SetState(saved));
  EXPECT_EQ(Draw(other, 20), expected);

  ConsoleCapture capture;
  // A default-made State is refused with one error, and the generator keeps the state it had.
  EXPECT_FALSE(other.SetState({}));
  EXPECT_EQ(capture.Count(LogType::Error), 1);
  EXPECT_NE(other.NextUInt(), 0u) << "a refused state leaves the generator running";
}

TEST(RandomTest, IntRangeExcludesItsMaximum) {
  Random random(3);
  std::array<int, 6> seen{};
  for (int i = 0; i < 6000; ++i) {
    const int v = random.Range(-2, 4);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 4);
    // Shifts the values -2 to 3 onto the indexes 0 to 5.
    ++seen[static_cast<size_t>(v + 2)];
  }
  // 6000 draws over 6 values average 1000 each, with a standard deviation of about 29, so 150
  // leaves ample room.
  for (int count : seen) EXPECT_NEAR(count, 1000, 150);

  // An empty or reversed integer range answers its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 4294967295, which does not fit an int, so computing it in signed
    // arithmetic would overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  Random random(4);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    const float r = random.Range(-3.0f, 2.0f);
    ASSERT_GE(r, -3.0f);
    ASSERT_LE(r, 2.0f);
    // Unlike the integer overload, the float one accepts its bounds in either order.
    const float reversed = random.Range(2.0f, -3.0f);
    ASSERT_GE(reversed, -3.0f);
    ASSERT_LE(reversed, 2.0f);
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
  EXPECT_EQ(random.Range(0.3f, 0.3f), 0.3f);
  // The width, 6e38, is beyond the largest float (about 3.4e38), so computing maximum minus
  // minimum in float would give infinity.
  const float wide = random.Range(-3e38f, 3e38f);
  EXPECT_TRUE(std::isfinite(wide));
}

TEST(RandomTest, GeometricDrawsStayOnTheirShapes) {
  Random random(5);
  for (int i = 0; i < 2000; ++i) {
    const Random::Point2 c = random.insideUnitCircle();
    ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
    const Random::Point3 s = random.insideUnitSphere();
    ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
    const Random::Point3 o = random.onUnitSphere();
    // Normalising rounds, so points on the surface get a tolerance; the points inside, above, must
    // meet the limit exactly.
    ASSERT_NEAR(o.x * o.x + o.y * o.y + o.z * o.z, 1.0f, 1e-5f);
    const Random::Rotation q = random.rotation();
    ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace eng
