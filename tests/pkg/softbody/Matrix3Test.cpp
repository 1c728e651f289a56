/*
 * Checks that ExtractRotation, started from the identity, recovers the turn from a turn multiplied
 * by a stretch, and that Matrix3 and Quaternion rotate vectors alike.
 */
#include <gtest/gtest.h>

#include "pkg/softbody/Matrix3.h"

namespace pkg::softbody {
namespace {

using eng::Quaternion;
using eng::Vector3;

// A stretched and turned matrix gives back the turn, from any nearby start.
TEST(Matrix3Test, ExtractRotationFindsTheTurnOfAStretchedMatrix) {
  const Quaternion cases[] = {Quaternion::Euler(0, 0, 0), Quaternion::Euler(30, 0, 0), Quaternion::Euler(10, 70, -20),
                              Quaternion::Euler(-80, 15, 150)};
  // Symmetric with positive eigenvalues, so the turn is exactly the rotation part of the product;
  // unequal off-diagonal terms would add a turn of their own.
  Matrix3 stretch;
  stretch.m[0][0] = 1.4f, stretch.m[1][1] = 0.6f, stretch.m[2][2] = 1.1f, stretch.m[0][1] = stretch.m[1][0] = 0.1f;
  for (const Quaternion& turn : cases) {
    const Matrix3 a = Matrix3::FromQuaternion(turn) * stretch;
    const Quaternion found = ExtractRotation(a, Quaternion::identity(), 60);
    // Compared by their effect on vectors, because q and -q are the same turn.
    for (const Vector3& v : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0.3f, -0.5f, 0.8f)})
      EXPECT_NEAR(((found * v) - (turn * v)).magnitude(), 0, 2e-3f) << turn;
    const Matrix3 r = Matrix3::FromQuaternion(turn);
    const Vector3 v(0.3f, -0.5f, 0.8f);
    EXPECT_NEAR((r * v - turn * v).magnitude(), 0, 1e-5f) << "the matrix turns as the quaternion does";
  }
}

}  // namespace
}  // namespace pkg::softbody
