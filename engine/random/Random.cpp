#include "engine/random/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/console/Console.h"

namespace eng {
namespace {

// splitmix32-style mixing spreads neighbouring seeds over the whole state.
uint32_t Mix(uint32_t& x) {
  x += 0x9E3779B9u;
  uint32_t z = x;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

Random::Random() {
  const auto ticks = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  const auto where = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(this));
  InitState(static_cast<uint32_t>(ticks ^ (ticks >> 32) ^ where ^ (where >> 32)));
}

void Random::InitState(uint32_t seed) {
  uint32_t x = seed;
  state_ = {Mix(x), Mix(x), Mix(x), Mix(x)};
  if (state_ == State{}) state_.s0 = 1;
}

bool Random::SetState(const State& state) {
  if (state == State{}) {
    Console::Error("Random: refused an all-zero state");
    return false;
  }
  state_ = state;
  return true;
}

uint32_t Random::NextUInt() {
  uint32_t t = state_.s0 ^ (state_.s0 << 11);
  state_.s0 = state_.s1;
  state_.s1 = state_.s2;
  state_.s2 = state_.s3;
  state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
  return state_.s3;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Multiply-shift maps 32 random bits onto the span without the bias of a modulo.
  const uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::value() {
  constexpr uint32_t kMask = 0x7FFFFF;
  return static_cast<float>(NextUInt() & kMask) / static_cast<float>(kMask);
}

float Random::Range(float min, float maxInclusive) {
  const float t = value();
  // The two-term form reaches both ends exactly and cannot overflow on wide ranges;
  // the clamp keeps rounding from stepping outside them.
  const float r = min * (1.0f - t) + maxInclusive * t;
  return std::clamp(r, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

Random::Point2 Random::insideUnitCircle() {
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

Random::Point3 Random::insideUnitSphere() {
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

Random::Point3 Random::onUnitSphere() {
  for (;;) {
    const Point3 p = insideUnitSphere();
    const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
    if (lengthSquared < 1e-4f) continue;  // too short to give a precise direction
    const float length = std::sqrt(lengthSquared);
    return {p.x / length, p.y / length, p.z / length};
  }
}

Random::Rotation Random::rotation() {
  // A point drawn evenly in the 4-ball, scaled to its surface, is an even rotation.
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    const float w = Range(-1.0f, 1.0f);
    const float lengthSquared = x * x + y * y + z * z + w * w;
    if (lengthSquared > 1.0f || lengthSquared < 1e-4f) continue;
    const float length = std::sqrt(lengthSquared);
    return {x / length, y / length, z / length, w / length};
  }
}

}  // namespace eng
