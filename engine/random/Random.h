#pragma once
#include <cstdint>

namespace eng {

// The engine's seedable random numbers: xorshift128 over 32-bit words, so a seed gives the
// same sequence on every platform. The geometric draws use only + - * / and sqrt, which
// are exactly rounded everywhere. Not for cryptography. One instance per engine; not
// thread-safe.
class Random {
 public:
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const State&) const = default;
  };
  struct Point2 {
    float x = 0, y = 0;
  };
  struct Point3 {
    float x = 0, y = 0, z = 0;
  };
  struct Rotation {  // unit quaternion
    float x = 0, y = 0, z = 0, w = 1;
  };

  // Seeded from the clock and address entropy; call InitState for a fixed sequence.
  Random();
  explicit Random(uint32_t seed) { InitState(seed); }

  void InitState(uint32_t seed);
  State state() const { return state_; }
  // An all-zero state would stay zero forever; it is refused (logged) and the state kept.
  bool SetState(const State& state);

  uint32_t NextUInt();
  // [min, maxExclusive); answers min when maxExclusive <= min.
  int Range(int min, int maxExclusive);
  // [min, maxInclusive]; the bounds may come in either order.
  float Range(float min, float maxInclusive);
  // [0, 1], both ends included.
  float value();

  Point2 insideUnitCircle();
  Point3 insideUnitSphere();
  Point3 onUnitSphere();
  Rotation rotation();  // uniformly distributed

 private:
  State state_;
};

}  // namespace eng
