/*
 * Checks the easing formulas as plain functions of progress from 0 to 1, with no engine or scene.
 * A table compares single points with values worked out by hand, a loop pins both ends of each
 * curve, and the last test covers text names and stored numbers. Two loops walk the Ease
 * enumerators by integer, so they rely on the values running without gaps up to InOutBounce.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pkg/tween/EaseFunctions.h"

namespace pkg::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

TEST(EaseTest, KnownPointsMatchTheStandardFormulas) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  // Points are picked to land in a known branch. OutBounce at 0.2 is on its first parabola, 7.5625
  // * 0.04 = 0.3025; at 0.5 it is on the second, about 0.7656, and InBounce mirrors that to about
  // 0.2344. The circular rows use 0.6 and 0.4 because the root then comes out as 0.8.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
      {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
      {Ease::InOutSine, 0.25f, -(std::cos(kPi * 0.25f) - 1) / 2},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 4 * 0.25f * 0.25f * 0.25f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.75f, 1 - std::pow(0.5f, 5.0f) / 2},
      {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
      {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},
      {Ease::InOutExpo, 0.25f, std::pow(2.0f, -5.0f) / 2},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::InBack, 0.5f, c3 * 0.125f - c1 * 0.25f},
      {Ease::OutBack, 0.5f, 1 + c3 * -0.125f + c1 * 0.25f},
      {Ease::InElastic, 0.5f, -std::pow(2.0f, -5.0f) * std::sin((5 - 10.75f) * 2 * kPi / 3)},
      {Ease::OutElastic, 0.5f, std::pow(2.0f, -5.0f) * std::sin((5 - 0.75f) * 2 * kPi / 3) + 1},
      {Ease::InOutElastic, 0.25f, -(std::pow(2.0f, 20 * 0.25f - 10) * std::sin((20 * 0.25f - 11.125f) * 2 * kPi / 4.5f)) / 2},
      {Ease::OutBounce, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f},
      {Ease::InBounce, 0.5f, 1 - (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f)},
      {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(EaseFunctions::Name(c.ease));
    EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
  for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(EaseFunctions::Name(Ease(e)));
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease(e), 0), 0, 1e-5f);
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease(e), 1), 1, 1e-5f);
  }
}

TEST(EaseTest, BackOvershootIsAdjustable) {
  // With no overshoot OutBack shrinks to a plain cubic: 1 + (0.5 - 1)^3 = 0.875.
  EXPECT_NEAR(EaseFunctions::Evaluate(Ease::OutBack, 0.5f, 0), 1 - 0.125f, 1e-6f);
  EXPECT_GT(EaseFunctions::Evaluate(Ease::OutBack, 0.7f, 3), EaseFunctions::Evaluate(Ease::OutBack, 0.7f));
}

TEST(EaseTest, NamesRoundTrip) {
  bool found = false;
  EXPECT_EQ(EaseFunctions::FromName("OutQuad", &found), Ease::OutQuad);
  EXPECT_TRUE(found);
  EXPECT_EQ(EaseFunctions::FromName("easeInOutBack"), Ease::InOutBack);
  EXPECT_EQ(EaseFunctions::FromName("Ease.Linear"), Ease::Linear);
  EXPECT_EQ(EaseFunctions::FromName("outbounce"), Ease::OutBounce);
  EXPECT_EQ(EaseFunctions::FromName("Wobble", &found), Ease::Unset);
  EXPECT_FALSE(found);
  // FromName answers Unset for unknown text too, so the first pass alone does not prove that
  // Unset's own name is recognised.
  for (int e = int(Ease::Unset); e <= int(Ease::InOutBounce); ++e)
    EXPECT_EQ(EaseFunctions::FromName(EaseFunctions::Name(Ease(e))), Ease(e));
  // An ease inserted ahead of OutQuad would shift these numbers and change what stored content
  // plays.
  EXPECT_EQ(int(Ease::Linear), 1) << "authored content stores eases by number";
  EXPECT_EQ(int(Ease::OutQuad), 6);
}

}  // namespace
}  // namespace pkg::tween
