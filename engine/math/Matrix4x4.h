#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

// A 4x4 matrix acting on column vectors (p' = M * p), stored column-major: m[col * 4 + row], so
// m[12], m[13], m[14] hold the translation. Use (row, col) for element access.
// Default-constructed matrices are the identity.
//
// Camera convention: view space is left-handed with the camera at the origin looking down +z,
// x right, y up; a camera's view matrix is the inverse of its placement (world from camera), no
// axis flip. Perspective and Ortho map view space to OpenGL-style clip space: x, y, z in [-1, 1]
// after the divide by w, with the near plane at z = -1 and the far plane at z = +1.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                      const Vector4& column3)
      : m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
          column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() { return {Vector4(), Vector4(), Vector4(), Vector4()}; }

  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }

  constexpr Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
  constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  constexpr void SetColumn(int col, const Vector4& v) {
    m[col * 4] = v.x;
    m[col * 4 + 1] = v.y;
    m[col * 4 + 2] = v.z;
    m[col * 4 + 3] = v.w;
  }
  constexpr void SetRow(int row, const Vector4& v) {
    m[row] = v.x;
    m[4 + row] = v.y;
    m[8 + row] = v.z;
    m[12 + row] = v.w;
  }
  constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  // Transforms a point including the projective divide by w.
  Vector3 MultiplyPoint(const Vector3& p) const;
  // Transforms a point by the affine part only (the fast path for TRS matrices).
  constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // Transforms a direction: no translation.
  constexpr Vector3 MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  // General inverse; a singular matrix answers the zero matrix.
  Matrix4x4 inverse() const;
  constexpr Matrix4x4 transpose() const {
    Matrix4x4 t;
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) t.m[c * 4 + r] = m[r * 4 + c];
    return t;
  }
  float determinant() const;
  bool isIdentity() const { return Equals(identity()); }
  // The rotation of the upper 3x3 with scale removed (meaningful for TRS matrices without shear).
  Quaternion rotation() const;
  // Length of each basis column: the scale of a TRS matrix (always positive).
  Vector3 lossyScale() const;
  bool Equals(const Matrix4x4& o) const;
  std::string ToString() const;

  // Translate * Rotate * Scale: scales first, then rotates, then moves.
  static constexpr Matrix4x4 TRS(const Vector3& position, const Quaternion& q, const Vector3& scale) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {Vector4(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f) * scale.x,
            Vector4(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f) * scale.y,
            Vector4(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f) * scale.z,
            Vector4(position, 1.0f)};
  }
  static constexpr Matrix4x4 Translate(const Vector3& v) {
    Matrix4x4 r;
    r.m[12] = v.x;
    r.m[13] = v.y;
    r.m[14] = v.z;
    return r;
  }
  static constexpr Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  static constexpr Matrix4x4 Scale(const Vector3& v) {
    Matrix4x4 r;
    r.m[0] = v.x;
    r.m[5] = v.y;
    r.m[10] = v.z;
    return r;
  }
  // Vertical field of view in degrees; see the class comment for the clip-space convention.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Placement (world from local) of an object at from whose +z looks at to, with up as the up hint.
  // The view matrix of a camera placed this way is its inverse.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up());

  friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r = zero();
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) {
        const float bk = b.m[c * 4 + k];
        for (int row = 0; row < 4; ++row) r.m[c * 4 + row] += a.m[k * 4 + row] * bk;
      }
    return r;
  }
  friend constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
  }
  // Approximate, column by column as Vector4 compares; Equals is exact.
  friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
           a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
  }
};

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

}  // namespace eng
