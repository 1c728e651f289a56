/*
 * Supplies 2D vector arithmetic, mostly inline. Lengths and distances build on sqrMagnitude, and
 * the angle functions combine the private Cross with Dot. The clamped Lerp forwards to its
 * unclamped form. Functions that divide by a length first check for, or exclude, a zero one,
 * whereas the division operators divide as given.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace eng {

// A 2D vector or point. == is approximate (squared distance below 1e-10) so that values that went
// through arithmetic still compare equal; Equals is the exact comparison.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector2 negativeInfinity() { return {-Mathf::Infinity, -Mathf::Infinity}; }

  // 0 is x, 1 is y; any other index is a programming error and throws std::out_of_range.
  float operator[](int index) const {
    if (index == 0) return x;
    if (index == 1) return y;
    // The call is marked noreturn, so no return value is needed after it.
    ThrowIndexOutOfRange(index);
  }
  float& operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    ThrowIndexOutOfRange(index);
  }

  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  // Enough for comparing lengths, and it saves the square root.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; vectors shorter than 1e-5 become zero.
  Vector2 normalized() const {
    // (3, 4) has length 5 and becomes (0.6, 0.8).
    const float m = magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  void Scale(const Vector2& s) {
    x *= s.x;
    y *= s.y;
  }
  constexpr bool Equals(const Vector2& o) const { return x == o.x && y == o.y; }
  std::string ToString() const;

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Normalize(const Vector2& v) { return v.normalized(); }
  static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
  // t outside 0 to 1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Steps in a straight line without passing the target: from (0, 0) to (3, 4), a delta of 2 gives
  // (1.2, 1.6). A negative delta moves directly away.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqrDistance = to.sqrMagnitude();
    // The zero test guards the division below. The sign test is needed because squaring would make
    // a negative delta look like one that reaches the target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
      return target;
    return current + to / std::sqrt(sqrDistance) * maxDistanceDelta;
  }
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    // Comparing squares leaves the root to vectors that are too long: (3, 4) limited to 2.5
    // becomes (1.5, 2).
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
  }
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
  static float Angle(const Vector2& from, const Vector2& to) {
    // atan2 depends only on the ratio of its arguments, so neither vector needs normalising. From
    // (1, 0) to (0, 2) the cross is 2 and the dot 0, giving 90.
    return std::atan2(Mathf::Abs(Cross(from, to)), Dot(from, to)) * Mathf::Rad2Deg;
  }
  // Positive when to lies counter-clockwise of from.
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    // From (1, 0) to (0, 1) the cross is 1, giving 90; swapping the vectors gives -90.
    return Angle(from, to) * Mathf::Sign(Cross(from, to));
  }
  // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  // The normal must be unit length, or the result is scaled wrongly along it. (1, -1) reflected
  // off (0, 1) gives (1, 1).
  static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
  }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // currentVelocity carries the motion from one call to the next, so the caller keeps it and
  // passes the same variable each step.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator*(const Vector2& v, float f) { return {v.x * f, v.y * f}; }
  friend constexpr Vector2 operator*(float f, const Vector2& v) { return {v.x * f, v.y * f}; }
  // Component by component, like Scale; use Dot for the scalar product.
  friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(const Vector2& v, float f) { return {v.x / f, v.y / f}; }
  friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
  Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
  Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
  Vector2& operator*=(float f) { return *this = *this * f; }
  Vector2& operator/=(float f) { return *this = *this / f; }
  // Closeness does not chain: x values 0, 0.000008 and 0.000016 match their neighbours, yet the
  // first and last differ. That makes this unsuitable for matching keys in a hash table.
  friend constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 1e-10f; }

 private:
  // The z component of the 3D cross product; its sign tells which way b turns from a.
  static constexpr float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
  [[noreturn]] static void ThrowIndexOutOfRange(int index);
};

std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace eng
