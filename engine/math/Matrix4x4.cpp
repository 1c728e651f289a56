/*
 * Holds the heavier matrix operations: inversion, decomposition, text output and the projection
 * and placement builders. The determinant and the inverse share ComputeMinors, which works in
 * double and narrows to float only at the end. Perspective and Ortho fill single elements by (row,
 * col), while LookAt goes through TRS. Code that indexes m directly relies on the column-major
 * layout, where m[col * 4 + row] is the element.
 */
#include "engine/math/Matrix4x4.h"

#include <cstdio>
#include <ostream>

namespace eng {

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Vector4 r = *this * Vector4(p, 1.0f);
  // An affine matrix leaves w at 1; after Perspective w is the view depth, so this division does
  // the foreshortening.
  return Vector3(r.x, r.y, r.z) / r.w;
}

namespace {

// The 2x2 minors of the top two rows (s) and bottom two rows (c): the Laplace expansion builds both
// the determinant and the adjugate from them.
struct Minors {
  double s0, s1, s2, s3, s4, s5;
  double c0, c1, c2, c3, c4, c5;
  double det;
};

// The suffixes 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both s and c. The
// determinant multiplies each s by the c of the two remaining columns, as s0 with c5, with
// alternating signs from the expansion. Changing the order here breaks inverse too.
Minors ComputeMinors(const float* m) {
  auto a = [m](int row, int col) { return static_cast<double>(m[col * 4 + row]); };
  Minors k;
  k.s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  k.s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  k.s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  k.s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  k.s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  k.s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  k.c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  k.c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  k.c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  k.c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  k.c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  k.c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  k.det = k.s0 * k.c5 - k.s1 * k.c4 + k.s2 * k.c3 + k.s3 * k.c2 - k.s4 * k.c1 + k.s5 * k.c0;
  return k;
}

}  // namespace

Matrix4x4 Matrix4x4::inverse() const {
  const Minors k = ComputeMinors(m);
  // Only an exact zero or a non-finite determinant is refused; a tiny one still gives an inverse
  // with large elements.
  if (k.det == 0.0 || !std::isfinite(k.det)) return zero();
  const double scale = 1.0 / k.det;
  auto a = [this](int row, int col) { return static_cast<double>(m[col * 4 + row]); };
  Matrix4x4 r;
  // Each value passed in is an adjugate element, already transposed; dividing by the determinant
  // happens here.
  auto set = [&r, scale](int row, int col, double v) { r.m[col * 4 + row] = static_cast<float>(v * scale); };
  set(0, 0, a(1, 1) * k.c5 - a(1, 2) * k.c4 + a(1, 3) * k.c3);
  set(0, 1, -a(0, 1) * k.c5 + a(0, 2) * k.c4 - a(0, 3) * k.c3);
  set(0, 2, a(3, 1) * k.s5 - a(3, 2) * k.s4 + a(3, 3) * k.s3);
  set(0, 3, -a(2, 1) * k.s5 + a(2, 2) * k.s4 - a(2, 3) * k.s3);
  set(1, 0, -a(1, 0) * k.c5 + a(1, 2) * k.c2 - a(1, 3) * k.c1);
  set(1, 1, a(0, 0) * k.c5 - a(0, 2) * k.c2 + a(0, 3) * k.c1);
  set(1, 2, -a(3, 0) * k.s5 + a(3, 2) * k.s2 - a(3, 3) * k.s1);
  set(1, 3, a(2, 0) * k.s5 - a(2, 2) * k.s2 + a(2, 3) * k.s1);
  set(2, 0, a(1, 0) * k.c4 - a(1, 1) * k.c2 + a(1, 3) * k.c0);
  set(2, 1, -a(0, 0) * k.c4 + a(0, 1) * k.c2 - a(0, 3) * k.c0);
  set(2, 2, a(3, 0) * k.s4 - a(3, 1) * k.s2 + a(3, 3) * k.s0);
  set(2, 3, -a(2, 0) * k.s4 + a(2, 1) * k.s2 - a(2, 3) * k.s0);
  set(3, 0, -a(1, 0) * k.c3 + a(1, 1) * k.c1 - a(1, 2) * k.c0);
  set(3, 1, a(0, 0) * k.c3 - a(0, 1) * k.c1 + a(0, 2) * k.c0);
  set(3, 2, -a(3, 0) * k.s3 + a(3, 1) * k.s1 - a(3, 2) * k.s0);
  set(3, 3, a(2, 0) * k.s3 - a(2, 1) * k.s1 + a(2, 2) * k.s0);
  return r;
}

float Matrix4x4::determinant() const { return static_cast<float>(ComputeMinors(m).det); }

Quaternion Matrix4x4::rotation() const {
  // Column 2 is the forward axis and column 1 the up axis; column 0 is not consulted.
  return Quaternion::LookRotation(Vector3(m[8], m[9], m[10]), Vector3(m[4], m[5], m[6]));
}

// Lengths lose the sign, so a TRS scale of (-2, 3, 4) reads back as (2, 3, 4).
Vector3 Matrix4x4::lossyScale() const {
  return {Vector3(m[0], m[1], m[2]).magnitude(), Vector3(m[4], m[5], m[6]).magnitude(),
          Vector3(m[8], m[9], m[10]).magnitude()};
}

bool Matrix4x4::Equals(const Matrix4x4& o) const {
  for (int i = 0; i < 16; ++i)
    if (m[i] != o.m[i]) return false;
  return true;
}

std::string Matrix4x4::ToString() const {
  std::string text;
  char line[128];
  for (int row = 0; row < 4; ++row) {
    std::snprintf(line, sizeof line, "%.5f\t%.5f\t%.5f\t%.5f\n", (*this)(row, 0), (*this)(row, 1),
                  (*this)(row, 2), (*this)(row, 3));
    text += line;
  }
  return text;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) { return out << matrix.ToString(); }

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // Half the vertical angle sets the y scale: 90 degrees gives a cotangent of 1. The x scale is
  // that divided by aspect.
  const double cot = 1.0 / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5);
  const double depth = static_cast<double>(zFar) - zNear;
  // Starting from zero rather than identity matters, since element (3, 3) must be 0 for w to equal
  // view z.
  Matrix4x4 r = zero();
  r(0, 0) = static_cast<float>(cot / aspect);
  r(1, 1) = static_cast<float>(cot);
  r(2, 2) = static_cast<float>((static_cast<double>(zFar) + zNear) / depth);
  // With near 1 and far 3 the depth terms are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3
  // gives (6 - 3) / 3 = 1.
  r(2, 3) = static_cast<float>(-2.0 * zFar * zNear / depth);
  r(3, 2) = 1.0f;  // w = view z: the camera looks down +z
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  // The identity's last row stays, so w remains 1 and depth does not change size. For left 0 and
  // right 4, x becomes 0.5x - 1, taking 0 to -1 and 4 to 1.
  Matrix4x4 r;
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

}  // namespace eng
