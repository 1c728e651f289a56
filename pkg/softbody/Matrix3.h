/*
 * Small value-type matrix maths plus the step that pulls a pure rotation out of a general 3 × 3
 * matrix. Sums of outer products build up such a matrix, and ExtractRotation then turns a
 * quaternion until the axes of its matrix line up with the columns of that sum. Vectors are
 * columns, so a product applies its right-hand factor first. Nothing is shared between calls: the
 * only state carried on is the quaternion the caller passes back in.
 */
#pragma once
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace pkg::softbody {

// A 3 × 3 matrix by rows, for shape matching.
struct Matrix3 {
  // Identity by default, so a sum has to start from Zero() or it carries an extra 1 on the
  // diagonal.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static Matrix3 Zero() {
    Matrix3 z;
    for (auto& row : z.m)
      for (float& v : row) v = 0;
    return z;
  }
  // a bᵀ
  static Matrix3 Outer(const eng::Vector3& a, const eng::Vector3& b) {
    Matrix3 o;
    const float av[3] = {a.x, a.y, a.z}, bv[3] = {b.x, b.y, b.z};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) o.m[r][c] = av[r] * bv[c];
    return o;
  }
  // Expects a unit quaternion, as nothing here divides by its length; another length gives a
  // matrix that is no rotation. A quarter turn about z, (0, 0, √½, √½), gives first column (0, 1,
  // 0): x turns to y.
  static Matrix3 FromQuaternion(const eng::Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix3 r;
    r.m[0][0] = 1 - 2 * (y * y + z * z), r.m[0][1] = 2 * (x * y - z * w), r.m[0][2] = 2 * (x * z + y * w);
    r.m[1][0] = 2 * (x * y + z * w), r.m[1][1] = 1 - 2 * (x * x + z * z), r.m[1][2] = 2 * (y * z - x * w);
    r.m[2][0] = 2 * (x * z - y * w), r.m[2][1] = 2 * (y * z + x * w), r.m[2][2] = 1 - 2 * (x * x + y * y);
    return r;
  }

  eng::Vector3 Column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }

  // this += a bᵀ × s
  void AddOuter(const eng::Vector3& a, const eng::Vector3& b, float s) {
    const float av[3] = {a.x * s, a.y * s, a.z * s}, bv[3] = {b.x, b.y, b.z};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) m[r][c] += av[r] * bv[c];
  }

  eng::Vector3 operator*(const eng::Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Matrix3 operator*(const Matrix3& o) const {
    Matrix3 p = Zero();
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) p.m[r][c] += m[r][k] * o.m[k][c];
    return p;
  }
  Matrix3 operator*(float s) const {
    Matrix3 p = *this;
    for (auto& row : p.m)
      for (float& v : row) v *= s;
    return p;
  }
  Matrix3 operator+(const Matrix3& o) const {
    Matrix3 p = *this;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) p.m[r][c] += o.m[r][c];
    return p;
  }

  float Determinant() const {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  }
  // False (and this unchanged) when the matrix is nearly singular.
  bool Invert(float epsilon = 1e-12f) {
    // The test is on the determinant itself, which grows with the cube of the entries: the
    // identity times 1e-5 has 1e-15 and is refused at the default epsilon. Pass a smaller one for
    // small-valued matrices.
    const float det = Determinant();
    if (std::fabs(det) < epsilon) return false;
    const float d = 1.0f / det;
    Matrix3 inv;
    // Cofactors, transposed, over the determinant. They go to a separate matrix because each entry
    // still reads the old m.
    inv.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * d;
    inv.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * d;
    inv.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * d;
    inv.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * d;
    inv.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * d;
    inv.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * d;
    inv.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * d;
    inv.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * d;
    inv.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * d;
    *this = inv;
    return true;
  }
};

// The rotation closest to A, refined from the estimate q (the previous step's answer makes
// a few iterations enough). The iteration of Müller et al., "A Robust Method to Extract the
// Rotational Part of Deformations" (2016): it never flips and handles degenerate A.
inline eng::Quaternion ExtractRotation(const Matrix3& A, eng::Quaternion q, int iterations) {
  const eng::Vector3 a0 = A.Column(0), a1 = A.Column(1), a2 = A.Column(2);
  for (int i = 0; i < iterations; ++i) {
    const Matrix3 R = Matrix3::FromQuaternion(q);
    const eng::Vector3 r0 = R.Column(0), r1 = R.Column(1), r2 = R.Column(2);
    // Each axis is pulled toward its column of A, and the pulls cancel once aligned. If A is a
    // rotation 0.1 rad away about z, torque is 0.2 and scale 2.99, so one pass turns 0.067 rad and
    // leaves a third of the error.
    const eng::Vector3 torque = eng::Vector3::Cross(r0, a0) + eng::Vector3::Cross(r1, a1) + eng::Vector3::Cross(r2, a2);
    const float scale = std::fabs(eng::Vector3::Dot(r0, a0) + eng::Vector3::Dot(r1, a1) + eng::Vector3::Dot(r2, a2));
    // The small term keeps the division finite for a zero A, whose zero torque then ends the loop
    // with q unchanged.
    const eng::Vector3 omega = torque / (scale + 1e-9f);
    const float angle = omega.magnitude();
    if (angle < 1e-9f) break;
    const eng::Vector3 axis = omega / angle;
    const float s = std::sin(angle * 0.5f);
    const eng::Quaternion turn(axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f));
    // Multiplied from the left because omega is in the frame of A's columns, not in the body's own
    // axes.
    q = turn * q;
    // Rounding drifts the length, and FromQuaternion needs it to be 1 on the next pass.
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    q = eng::Quaternion(q.x / len, q.y / len, q.z / len, q.w / len);
  }
  return q;
}

}  // namespace pkg::softbody
