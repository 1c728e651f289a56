/*
 * Implements the scalar helpers that need more than a one-line body: list extremes, wrapping and
 * angles, damping, rounding, gradient noise, powers of two and sRGB transfer. Repeat is the base
 * of the cyclic functions: PingPong and DeltaAngle call it, and the angle variants of moving,
 * damping and lerping go through DeltaAngle to take the short way round. The noise reads a table
 * built at compile time. SmoothDamp keeps its state in the caller's velocity variable, so nothing
 * is stored here between calls.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>
#include <utility>

namespace eng {
namespace {

// Seeds the scan with the first element, so the empty list must be answered before. A NaN in first
// place stays, because no comparison with it is true, while a later NaN is skipped.
template <class T>
T MinOf(std::initializer_list<T> values) {
  if (values.size() == 0) return T{};
  T best = *values.begin();
  for (T v : values) best = v < best ? v : best;
  return best;
}

template <class T>
T MaxOf(std::initializer_list<T> values) {
  if (values.size() == 0) return T{};
  T best = *values.begin();
  for (T v : values) best = v > best ? v : best;
  return best;
}

// Lattice hash for the noise: a fixed shuffle of 0..255, doubled so that p[p[x] + y + 1] stays in
// range. Generated from a constant seed so that every build and platform sees the same noise.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
  std::array<std::uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
  std::uint32_t state = 0x9E3779B9u;
  // Each step swaps entry i with one at 0..i, so the table remains a permutation with every value
  // present once.
  for (int i = 255; i > 0; --i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
    std::swap(p[i], p[j]);
  }
  std::array<std::uint8_t, 512> doubled{};
  for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

// Quintic ease from 0 to 1 whose first and second derivatives vanish at both ends, so neighbouring
// noise cells join without visible creases.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Dot product of the offset (x, y) with one of eight fixed directions, chosen by the low three
// bits of the hash.
double Gradient(int hash, double x, double y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

// floor(v) mod 256, for any finite v.
int LatticeIndex(double floored) {
  double wrapped = std::fmod(floored, 256.0);
  // fmod keeps the sign of its dividend, so cell -1 gives -1 and becomes 255 here, continuing the
  // pattern across zero.
  if (wrapped < 0.0) wrapped += 256.0;
  return static_cast<int>(wrapped) & 255;
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return MinOf(values); }
int Mathf::Min(std::initializer_list<int> values) { return MinOf(values); }
float Mathf::Max(std::initializer_list<float> values) { return MaxOf(values); }
int Mathf::Max(std::initializer_list<int> values) { return MaxOf(values); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Within reach the target is returned as given, not as current + delta. Otherwise the step may
  // leave 0..360's usual range unwrapped: 350 towards 10 by 5 gives 355, and 358 towards 10 by 5
  // gives 363.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap stand-in for exp(-x), accurate enough for the step sizes of a frame.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  // Pulls the working target to within maxChange of current, which limits the speed; goal keeps
  // the real target for the overshoot test below.
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  const float toGoal = goal - current;
  // The side of goal on which current started decides what counts as passing. Starting exactly on
  // goal counts too, so leftover velocity is cleared.
  const bool passed = toGoal > 0.0f ? output > goal : (toGoal < 0.0f ? output < goal : true);
  if (passed) {
    output = goal;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  // Re-expresses the target next to current, so 350 towards 10 becomes 350 towards 370; the result
  // is therefore not wrapped to 0..360.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Round(float f) {
  // Every float is exact in double, so the fraction below is exact too.
  const double d = f;
  const double floored = std::floor(d);
  const double fraction = d - floored;
  if (fraction > 0.5) return static_cast<float>(floored + 1.0);
  if (fraction < 0.5) return static_cast<float>(floored);
  // An exact half picks the even neighbour: -2.5 has floor -3, which is odd, so the result is -2.
  return static_cast<float>(std::fmod(floored, 2.0) == 0.0 ? floored : floored + 1.0);
}

float Mathf::Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  double r = std::fmod(static_cast<double>(t), static_cast<double>(length));
  if (r < 0.0) r += length;
  const float result = static_cast<float>(r);
  // A tiny negative t lands on length after rounding; it belongs at 0.
  return result >= length ? 0.0f : result;
}

float Mathf::PingPong(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  t = Repeat(t, length * 2.0f);
  // Folds the second half of the double-length cycle back: t = 4 with length 3 gives 3 - 1 = 2.
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 Repeat gives 340, which turns into -20; exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const double fx = std::floor(static_cast<double>(x));
  const double fy = std::floor(static_cast<double>(y));
  const int xi = LatticeIndex(fx);
  const int yi = LatticeIndex(fy);
  const double dx = x - fx;
  const double dy = y - fy;
  const double u = Fade(dx);
  const double v = Fade(dy);
  const auto& p = kPermutation;
  // The first letter is the x side of the cell and the second the y side. The largest index is 255
  // + 255 + 1 = 511, the last entry of the doubled table.
  const int aa = p[p[xi] + yi];
  const int ab = p[p[xi] + yi + 1];
  const int ba = p[p[xi + 1] + yi];
  const int bb = p[p[xi + 1] + yi + 1];
  const double gaa = Gradient(aa, dx, dy);
  const double gba = Gradient(ba, dx - 1.0, dy);
  const double gab = Gradient(ab, dx, dy - 1.0);
  const double gbb = Gradient(bb, dx - 1.0, dy - 1.0);
  const double bottom = gaa + u * (gba - gaa);
  const double top = gab + u * (gbb - gab);
  const double n = bottom + v * (top - bottom);  // in [-1, 1] for these gradients
  return Clamp01(static_cast<float>((n + 1.0) * 0.5));
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  if (value > (1 << 30)) return 0;
  // Subtracting 1 first lets exact powers map to themselves. The shifts then fill every bit below
  // the highest: 9 becomes 8, then 15, then 16.
  unsigned v = static_cast<unsigned>(value - 1);
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  const int next = NextPowerOfTwo(value);
  // Above 2^30 no larger power fits in an int, so the answer stays at 2^30.
  if (next == 0) return 1 << 30;
  if (next == value) return value;
  const int previous = next >> 1;
  return value - previous < next - value ? previous : next;
}

float Mathf::GammaToLinearSpace(float value) {
  // The linear piece also takes zero and negative input, which keeps negative bases away from pow.
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace eng
