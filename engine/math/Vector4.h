/*
 * Gives four floats the arithmetic of a vector, as a plain value with public components. The
 * friend operators do the component-wise work, and the compound assignments, Distance, MoveTowards
 * and Project are built on them. Functions that need a square root, such as magnitude and
 * MoveTowards, are not constexpr, while Dot, Lerp and Project are.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// A 4D vector (homogeneous points, shader parameters). Vector2 and Vector3 widen implicitly with the
// missing components 0; narrowing is explicit: Vector3(v), Vector2(v). == is approximate (squared
// distance below 1e-10); Equals is exact.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  // Three numbers leave w at 0, so a homogeneous point that needs w = 1 must pass it.
  constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // implicit: lossless
  constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}  // implicit: lossless
  constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}
  constexpr explicit operator Vector3() const { return {x, y, z}; }
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Vector4 positiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  }
  static constexpr Vector4 negativeInfinity() { return -positiveInfinity(); }

  // 0..3 are x, y, z, w; any other index is a programming error and throws std::out_of_range.
  float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: ThrowIndexOutOfRange(index);
    }
  }
  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      // No return follows because the function called is [[noreturn]]; without that attribute this
      // path would run off the end of a non-void function.
      default: ThrowIndexOutOfRange(index);
    }
  }

  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector in the same direction; vectors shorter than 1e-5 become zero.
  Vector4 normalized() const {
    const float m = magnitude();
    // A NaN length fails this comparison too and gives zero rather than a vector of NaNs.
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  void Scale(const Vector4& s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
    w *= s.w;
  }
  constexpr bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  std::string ToString() const;

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Vector4 Normalize(const Vector4& v) { return v.normalized(); }
  static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
  // A t outside 0 to 1 extrapolates: from 2 to 4 with t = 1.5 a component becomes 5, where Lerp
  // would stop at 4.
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqrDistance = to.sqrMagnitude();
    // Landing on target when it is within reach prevents overshoot, and the zero test prevents a
    // division by zero below. A negative maxDistanceDelta must not pass the squared comparison,
    // since its square is positive; it moves away from target instead.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
      return target;
    // From the origin towards (3, 4, 0, 0) with a step of 2, the distance is 5 and the result
    // (1.2, 1.6, 0, 0).
    return current + to / std::sqrt(sqrDistance) * maxDistanceDelta;
  }
  static constexpr Vector4 Project(const Vector4& v, const Vector4& onNormal) {
    const float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return zero();
    // Dividing by the squared length cancels the length of onNormal: for v = (3, 4, 0, 0) and
    // onNormal = (2, 0, 0, 0) the factor is 6 / 4 = 1.5, giving (3, 0, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Works on each component alone, so the result may equal neither input: (1, 5, 0, 0) and (3, 2,
  // 0, 0) give (1, 2, 0, 0).
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }

  friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
  friend constexpr Vector4 operator*(const Vector4& v, float f) { return {v.x * f, v.y * f, v.z * f, v.w * f}; }
  friend constexpr Vector4 operator*(float f, const Vector4& v) { return {v.x * f, v.y * f, v.z * f, v.w * f}; }
  friend constexpr Vector4 operator/(const Vector4& v, float f) { return {v.x / f, v.y / f, v.z / f, v.w / f}; }
  Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
  Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
  Vector4& operator*=(float f) { return *this = *this * f; }
  Vector4& operator/=(float f) { return *this = *this / f; }
  // Not transitive, so it does not suit hashing or grouping: a may equal b and b equal c while a
  // and c differ. Matching infinite components subtract to NaN and compare unequal here, though
  // Equals accepts them.
  friend constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 1e-10f; }

 private:
  [[noreturn]] static void ThrowIndexOutOfRange(int index);
};

std::ostream& operator<<(std::ostream& out, const Vector4& v);

}  // namespace eng
