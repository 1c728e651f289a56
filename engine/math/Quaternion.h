#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace eng {

// A rotation as a unit quaternion (x, y, z vector part, w scalar part). a * b applies b first, then a.
// Positive angles turn clockwise as seen from the tip of the axis (the left-handed sense):
// AngleAxis(90, up) * forward == right. Euler angles are degrees applied Z, then X, then Y.
// Default-constructed quaternions are the identity.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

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
      default: ThrowIndexOutOfRange(index);
    }
  }

  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  // Euler angles (x, y, z) in degrees, each in [0, 360). At gimbal lock (x = +-90) z is 0.
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
  // Unit length; a zero quaternion becomes the identity.
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Angle in degrees [0, 360) and unit axis; the axis is right() when there is no rotation.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }
  void SetLookRotation(const Vector3& forward, const Vector3& up = Vector3::up()) {
    *this = LookRotation(forward, up);
  }
  constexpr bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
  std::string ToString() const;

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quaternion Normalize(const Quaternion& q);
  // The reverse rotation (for unit quaternions, the conjugate).
  static Quaternion Inverse(const Quaternion& q);
  // Rotation that applies z about forward, then x about right, then y about up: qY * qX * qZ.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // The axis need not be unit length; a zero axis gives the identity.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // Smallest rotation turning direction from onto direction to. Opposite directions turn 180 degrees
  // about an axis perpendicular to from; a zero vector gives the identity.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // Rotation whose forward is along forward and whose up lies in the plane of forward and up.
  // A zero forward gives the identity; a forward parallel to up still gives a rotation with that
  // forward (turned from the identity the shortest way).
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  // Angle in degrees [0, 180] between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; t is clamped to [0, 1].
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta (a negative value turns away).
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

  friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates v (q is taken to be unit length).
  friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
  // Equal as rotations: q and -q are the same rotation.
  friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f;
  }

 private:
  [[noreturn]] static void ThrowIndexOutOfRange(int index);
};

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace eng
