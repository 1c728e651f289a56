/*
 * Builds, converts and blends rotations. The factories compute half-angle terms or go through
 * FromBasis, while eulerAngles and ToAngleAxis turn the components back into degrees folded by
 * WrapDegrees. Normalize is the shared last step of the blends and of the basis conversion, so
 * rounding does not pile up there. Much of the trigonometry runs in double and narrows to float at
 * the end. Degenerate input mostly falls back to the identity rather than failing.
 */
#include "engine/math/Quaternion.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace eng {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees folded into [0, 360), with no -0 and no 360 from rounding.
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r);
  // A tiny negative such as -1e-9 becomes 359.999999999 in double, which rounds to 360 as a float.
  if (f >= 360.0f) f = 0.0f;
  // Adding +0 turns -0 into +0 and changes no other value.
  return f + 0.0f;
}

// The three axes must be unit length and mutually perpendicular, or the matrix is not a rotation.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
  // Columns of the rotation matrix are the rotated axes.
  const double m00 = right.x, m10 = right.y, m20 = right.z;
  const double m01 = up.x, m11 = up.y, m21 = up.z;
  const double m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const double trace = m00 + m11 + m22;
  double qx, qy, qz, qw;
  // For a rotation the trace is 4w² - 1, so a positive trace means |w| > 0.5 and s = 4w is a good
  // divisor. Otherwise the largest diagonal entry picks the largest of x, y and z, which keeps s
  // away from zero. The identity has trace 3, giving s = 4 and w = 1.
  if (trace > 0.0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (m21 - m12) / s;
    qy = (m02 - m20) / s;
    qz = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    qw = (m21 - m12) / s;
    qx = 0.25 * s;
    qy = (m01 + m10) / s;
    qz = (m02 + m20) / s;
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    qw = (m02 - m20) / s;
    qx = (m01 + m10) / s;
    qy = 0.25 * s;
    qz = (m12 + m21) / s;
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    qw = (m10 - m01) / s;
    qx = (m02 + m20) / s;
    qy = (m12 + m21) / s;
    qz = 0.25 * s;
  }
  return Quaternion::Normalize(Quaternion(static_cast<float>(qx), static_cast<float>(qy),
                                          static_cast<float>(qz), static_cast<float>(qw)));
}

}  // namespace

void Quaternion::ThrowIndexOutOfRange(int index) {
  throw std::out_of_range("Quaternion index out of range: " + std::to_string(index));
}

std::string Quaternion::ToString() const {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
  return buffer;
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) { return out << q.ToString(); }

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float length = std::sqrt(Dot(q, q));
  // The negated comparison is also true for NaN, so NaN, infinite and tiny lengths all give the
  // identity.
  if (!(length > Mathf::Epsilon) || !std::isfinite(length)) return identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const float sqr = Dot(q, q);
  // Dividing by the squared length, not the length, gives the true inverse of a non-unit
  // quaternion too.
  if (!(sqr > 0.0f)) return identity();
  return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // Quaternions hold the sine and cosine of half the angle: Euler(0, 90, 0) gives about (0,
  // 0.7071, 0, 0.7071).
  const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // Expanded product qY * qX * qZ.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
  const double qx = x, qy = y, qz = z, qw = w;
  const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
  if (!(norm > 0.0)) return Vector3::zero();
  // Scaling by 2 / norm makes the matrix entries those of a pure rotation even when this
  // quaternion is not unit length.
  const double s = 2.0 / norm;
  // The rotation matrix of qY * qX * qZ is Ry * Rx * Rz; the angles come from its entries.
  const double m00 = 1.0 - s * (qy * qy + qz * qz);
  const double m02 = s * (qx * qz + qw * qy);
  const double m10 = s * (qx * qy + qw * qz);
  const double m11 = 1.0 - s * (qx * qx + qz * qz);
  const double m12 = s * (qy * qz - qw * qx);
  const double m20 = s * (qx * qz - qw * qy);
  const double m22 = 1.0 - s * (qx * qx + qy * qy);
  // m10 and m11 are cos(x) times the sine and cosine of z, so this is |cos(x)|. Being
  // non-negative, it keeps pitch within -90 to 90 before wrapping; a pitch of -30 is returned as
  // 330.
  const double cosX = std::hypot(m10, m11);
  const double pitch = std::atan2(-m12, cosX);
  double yaw, roll;
  // At the poles only the combination of yaw and roll is defined, so roll is fixed at 0. The
  // threshold is where dropping roll costs no more than the rounding of the general formula.
  if (cosX > 1e-6) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // With roll at 0, m20 is -sin(yaw) and m00 is cos(yaw). The entries used above both shrink to
    // nearly zero here.
    yaw = std::atan2(-m20, m00);
    roll = 0.0;
  }
  return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = Normalize(*this);
  const double s = std::sqrt(static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                             static_cast<double>(q.z) * q.z);
  // With almost no vector part there is no axis to recover, and dividing by s would only amplify
  // noise.
  if (s < 1e-9) {
    angle = 0.0f;
    axis = Vector3::right();
    return;
  }
  // s is never negative, so a negative w gives an angle above 180 instead of a flipped axis: s =
  // 0.7071 with w = -0.7071 gives 2 * 135 = 270.
  angle = WrapDegrees(2.0 * std::atan2(s, static_cast<double>(q.w)) * kRad2Deg);
  axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const double length = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                  static_cast<double>(axis.z) * axis.z);
  if (!(length > 0.0)) return identity();
  const double half = angle * kDeg2Rad * 0.5;
  // Dividing by the length here normalises the axis: for 90 degrees about (0, 2, 0), s is 0.3536
  // and y comes out as 0.7071.
  const double s = std::sin(half) / length;
  return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
          static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f == Vector3::zero() || t == Vector3::zero()) return identity();
  const float d = Vector3::Dot(f, t);
  // Near -1 both the cross product and 1 + d vanish, so the half-way formula below would have no
  // usable axis.
  if (d < -1.0f + 1e-6f) {
    // Opposite: any axis perpendicular to from works; take one that is well conditioned.
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    // A tiny cross product means f runs along right, which makes up a good second choice.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    axis.Normalize();
    // w is the cosine of half of 180 degrees, hence 0.
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // Half-way quaternion: (from x to, 1 + from . to) normalised is the rotation by the angle between.
  const Vector3 c = Vector3::Cross(f, t);
  // From (1, 0, 0) to (0, 1, 0) this normalises (0, 0, 1, 1) to (0, 0, 0.7071, 0.7071), a 90
  // degree turn.
  return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 right = Vector3::Cross(up.normalized(), f);
  // A zero up lands here as well, since it also leaves no right axis.
  if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  right.Normalize();
  // f and right are perpendicular unit vectors, so their cross product needs no normalising. It
  // replaces the given up, which may lean along f.
  return FromBasis(right, Vector3::Cross(f, right), f);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The relative rotation conj(a) * b; its half angle is atan2(|vector part|, |w|).
  const Quaternion r = Quaternion(-a.x, -a.y, -a.z, a.w) * b;
  const double s = std::sqrt(static_cast<double>(r.x) * r.x + static_cast<double>(r.y) * r.y +
                             static_cast<double>(r.z) * r.z);
  // fabs treats q and -q alike and holds the result to 180. atan2 stays accurate for small angles,
  // where acos of the dot product would not.
  return static_cast<float>(2.0 * std::atan2(s, std::fabs(static_cast<double>(r.w))) * kRad2Deg);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
             static_cast<double>(a.z) * b.z + static_cast<double>(a.w) * b.w;
  double sign = 1.0;
  if (d < 0.0) {  // take the shorter arc
    d = -d;
    sign = -1.0;
  }
  double wa, wb;
  // This branch also keeps acos away from a d that rounding has pushed above 1, which would give
  // NaN.
  if (d > 0.9995) {
    // Nearly the same rotation: sin(theta) is too small to divide by; linear is exact enough.
    wa = 1.0 - t;
    wb = t;
  } else {
    const double theta = std::acos(d);
    const double sinTheta = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  // Negating b's weight equals blending towards -b, which is the same rotation reached by the
  // shorter way.
  wb *= sign;
  return Normalize(Quaternion(static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                              static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float wa = 1.0f - t;
  const float wb = t * sign;
  // A weighted sum of unit quaternions is generally shorter than unit length, so it has to be
  // rescaled.
  return Normalize(Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Avoids dividing by zero below when the rotations already match.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3. Only the upper end is capped, so a negative
  // step extrapolates away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace eng
