/*
 * Checks AnimationCurve from two sides: the value it gives at a time, and the upkeep of its sorted
 * key list. Keys are built from time, value, incoming slope and outgoing slope. Evaluate blends
 * two neighbouring keys with a cubic Hermite, and the wrap modes map times outside the keys back
 * into range or hold the end value. Editing calls return the index where a key ended up, since
 * sorting can move it, or -1 on refusal.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/console/Console.h"

namespace eng {
namespace {

struct Sample {
  float time;
  float value;
};

// The tolerance is absolute. A failure names the time, as one call covers many samples.
void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, float tolerance = 1e-5f) {
  for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, tolerance) << "at t=" << s.time;
}

// No keys give 0 everywhere. A single key gives its value everywhere, and its slopes of 3 and -3
// play no part.
TEST(AnimationCurveEvaluate, EmptyAndSingleKeyCurves) {
  ExpectSamples(AnimationCurve(), {{-1, 0}, {0, 0}, {5, 0}});
  ExpectSamples(AnimationCurve({Keyframe(2, 7, 3, -3)}), {{-10, 7}, {2, 7}, {100, 7}});
}

TEST(AnimationCurveEvaluate, HitsEveryKeyExactly) {
  const AnimationCurve curve({Keyframe(0, 1, 0, 5), Keyframe(1, 3, -2, 4), Keyframe(2.5f, -1, 1, 1), Keyframe(4, 0)});
  for (const Keyframe& k : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(k.time), k.value) << "at t=" << k.time;
}

TEST(AnimationCurveEvaluate, LinearBetweenAndClampedOutside) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
  ExpectSamples(line, {{0, 0}, {0.5f, 2.5f}, {1, 5}, {1.9f, 9.5f}, {2, 10}, {-1, 0}, {3, 10}});
  EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 9).length(), 1);  // no division by a zero span
  ExpectSamples(AnimationCurve::Constant(0, 1, 3), {{-1, 3}, {0.5f, 3}, {2, 3}});
}

// With zero slopes at both ends the curve is s * s * (3 - 2 * s): at 0.25 that is 0.0625 * 2.5 =
// 0.15625. At 0.001 it is about 0.000003, where a straight line would already be at 0.001.
TEST(AnimationCurveEvaluate, EaseInOutIsFlatAtTheEnds) {
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  ExpectSamples(ease, {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}});
  EXPECT_LT(ease.Evaluate(1e-3f), 1e-5f);
  EXPECT_GT(ease.Evaluate(1 - 1e-3f), 1 - 1e-5f);
}

// Without the scaling the first curve would give 0.40625 at t = 0.5 instead of 0.5. In the second,
// h10 is 0.125 and h01 is 0.5 at the middle, so the value is 0.125 * 2 + 0.5 * 1 = 0.75.
TEST(AnimationCurveEvaluate, HermiteTangentsAreSlopesPerTimeUnit) {
  // Matching slopes on a segment of length 2 give a straight line only if the tangents are
  // scaled by the segment length.
  ExpectSamples(AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(2, 2, 1, 0)}), {{0.5f, 0.5f}, {1, 1}, {1.5f, 1.5f}});
  // h00 v0 + h10 m0 + h01 v1 + h11 m1 at s = 0.5 with m0 = 2, m1 = 0.
  ExpectSamples(AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)}), {{0.5f, 0.75f}});
}

// An infinite slope put through the Hermite formula would give infinity or NaN. It means "hold"
// instead: the left value lasts right up to the next key, which then takes over at its own time.
TEST(AnimationCurveEvaluate, InfiniteTangentMakesAStep) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)});
  ExpectSamples(step, {{0, 1}, {0.5f, 1}, {0.999f, 1}, {1, 5}});
}

TEST(AnimationCurveWrap, LoopPingPongAndClamp) {
  AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);  // value = t - 1 on [1, 3]
  curve.SetPreWrapMode(WrapMode::Loop);
  curve.SetPostWrapMode(WrapMode::Loop);
  // The keys span 2 units, so Loop shifts by multiples of 2: 3.5 becomes 1.5 with value 0.5, and
  // -3.5 becomes 2.5 with value 1.5.
  ExpectSamples(curve, {{3.5f, 0.5f}, {0.5f, 1.5f}, {5.25f, 0.25f}, {-3.5f, 1.5f}});
  curve.SetPreWrapMode(WrapMode::PingPong);
  curve.SetPostWrapMode(WrapMode::PingPong);
  // PingPong mirrors at the ends: 3.5 is 0.5 past the end, so it reads at 2.5 and gives 1.5. The
  // time -1 lies 2 before the start and reads at 3.
  ExpectSamples(curve, {{3.5f, 1.5f}, {0.5f, 0.5f}, {5, 0}, {5.5f, 0.5f}, {-1, 2}});
  curve.SetPreWrapMode(WrapMode::Clamp);
  curve.SetPostWrapMode(WrapMode::ClampForever);
  ExpectSamples(curve, {{3.5f, 2}, {0.5f, 0}});
}

TEST(AnimationCurveKeys, AddKeyKeepsTimeOrderAndRejectsDuplicates) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 0);
  EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
  EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 1);
  // A taken time is refused, and the key already there keeps its value of 10.
  EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[0].time, 0);
  EXPECT_EQ(curve[1].value, 10);
  EXPECT_EQ(curve[2].time, 2);
  // Indexing past the end throws, unlike the editing calls, which log an error.
  EXPECT_THROW(curve[3], std::out_of_range);
}

TEST(AnimationCurveKeys, AddKeyByValueSmoothsFromNeighbours) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(2, 4)});
  const int index = curve.AddKey(1, 1);
  ASSERT_EQ(index, 1);
  // The slope runs from the left neighbour to the right one; the new key's own value of 1 does not
  // enter into it.
  EXPECT_FLOAT_EQ(curve[1].inTangent, 2);  // (4 - 0) / (2 - 0)
  EXPECT_FLOAT_EQ(curve[1].outTangent, 2);
  EXPECT_EQ(curve.AddKey(5, 10), 3);
  EXPECT_FLOAT_EQ(curve[3].inTangent, 2);  // one-sided: (10 - 4) / (5 - 2)
}

TEST(AnimationCurveKeys, MoveKeyResortsAndKeepsTimesUnique) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
  // The result is the index after sorting: the key leaves the front and lands at 2, and the others
  // move down by one.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 2);
  EXPECT_EQ(curve[2].time, 5);
  EXPECT_EQ(curve[0].time, 1);
  // Onto an occupied time: keeps its old time, takes the new value.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 7)), 0);
  EXPECT_EQ(curve[0].time, 1);
  EXPECT_EQ(curve[0].value, 7);
  ConsoleCapture log;
  EXPECT_EQ(curve.MoveKey(3, Keyframe(9, 9)), -1);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(AnimationCurveKeys, RemoveSmoothAndSetKeys) {
  AnimationCurve curve;
  curve.SetKeys({Keyframe(3, 3), Keyframe(1, 1, 0, 2), Keyframe(2, 2)});
  EXPECT_EQ(curve[0].time, 1);
  EXPECT_EQ(curve[2].time, 3);
  // The first key has a neighbour on one side, so both slopes become (2 - 1) / (2 - 1) = 1 and
  // replace the 0 and 2 it was built with.
  curve.SmoothTangents(0, 0);
  EXPECT_FLOAT_EQ(curve[0].inTangent, 1);
  EXPECT_FLOAT_EQ(curve[0].outTangent, 1);
  curve.SetKeys({Keyframe(0, 0, 0, 2)});
  // A lone key has no neighbour to take a slope from. Its incoming slope must end up as 2, the
  // outgoing slope it was built with.
  curve.SmoothTangents(0, 1);
  EXPECT_FLOAT_EQ(curve[0].inTangent, 2);
  curve.AddKey(Keyframe(1, 1));
  curve.RemoveKey(0);
  ASSERT_EQ(curve.length(), 1);
  EXPECT_EQ(curve[0].time, 1);
  ConsoleCapture log;
  // Bad indices, negative ones included, leave the curve alone and log one error per call.
  curve.RemoveKey(4);
  curve.RemoveKey(-1);
  curve.SmoothTangents(7, 0);
  EXPECT_EQ(curve.length(), 1);
  EXPECT_EQ(log.Count(LogType::Error), 3);
  EXPECT_TRUE(log.Contains("RemoveKey"));
}

}  // namespace
}  // namespace eng
