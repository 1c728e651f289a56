/*
 * Checks Matrix4x4 by comparing its results with the same transform built another way, or with
 * values worked out by hand. A shared table of placements feeds the TRS and inverse tests, so a
 * row added there must hold for both. The projection tests map the corners of a view volume and
 * expect the corners of a cube running from -1 to 1, and the perspective ones run once for each
 * Frustum value. Comparisons through Near allow for float rounding, while EXPECT_EQ and Equals are
 * kept for results that must come out exactly.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;
using test::SameRotation;

// Input for one TRS matrix. The euler angles are in degrees, as Quaternion::Euler takes them.
struct Placement {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// The rows go from the identity through uneven and tiny scales to a mirror. Only x is ever
// negative here, and the rotation check in the TRS test relies on that when it tests the sign of
// scale.x alone.
const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {30, 45, 60}, {1, 1, 1}},
    {{-5, 0.5f, 12}, {-10, 200, 5}, {2, 0.5f, 3}},
    {{100, -40, 7}, {80, -30, 170}, {0.01f, 0.02f, 0.03f}},
    {{0, 3, 0}, {0, 90, 0}, {-1, 1, 1}},  // mirrored
};

TEST(Matrix4x4Storage, IsColumnMajorWithRowColAccess) {
  const Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
  // Translation fills the fourth column, which starts at index 3 * 4 = 12 in column-major storage.
  EXPECT_EQ(t.m[12], 1);
  EXPECT_EQ(t.m[13], 2);
  EXPECT_EQ(t.m[14], 3);
  EXPECT_EQ(t(0, 3), 1);
  EXPECT_EQ(t(2, 3), 3);
  EXPECT_TRUE(t.GetColumn(3).Equals(Vector4(1, 2, 3, 1)));
  // A row is read across the columns, so the last 1 is the x translation and not a homogeneous 1.
  EXPECT_TRUE(t.GetRow(0).Equals(Vector4(1, 0, 0, 1)));
  Matrix4x4 m;
  m(1, 2) = 7;
  EXPECT_EQ(m.m[2 * 4 + 1], 7);
  EXPECT_EQ(m.transpose()(2, 1), 7);
  EXPECT_TRUE(Matrix4x4().isIdentity());
}

TEST(Matrix4x4Trs, TransformsLikeScaleThenRotateThenTranslate) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}, {-7, 4, 1}};
  for (const Placement& p : kPlacements) {
    const Quaternion r = Quaternion::Euler(p.euler);
    const Matrix4x4 m = Matrix4x4::TRS(p.position, r, p.scale);
    // The rightmost factor acts on a point first, so this product scales, then rotates, then
    // translates.
    EXPECT_TRUE(Near(m, Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(p.scale), 1e-4f));
    for (const Vector3& v : points) {
      const Vector3 expected = r * Vector3::Scale(p.scale, v) + p.position;
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(v), expected, 1e-4f)) << v;
      EXPECT_TRUE(Near(m.MultiplyPoint(v), expected, 1e-4f)) << v;
      // A direction is scaled and rotated but not moved, so the position is left out of the
      // expected value.
      EXPECT_TRUE(Near(m.MultiplyVector(v), r * Vector3::Scale(p.scale, v), 1e-4f)) << v;
    }
    // Rotation and translation each have determinant 1, which leaves the product of the scales.
    // The mirrored row gives -1.
    EXPECT_NEAR(m.determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-5f);
    EXPECT_TRUE(Near(m.GetPosition(), p.position));
    // lossyScale reports sizes without signs, so the mirrored row with scale (-1, 1, 1) is
    // expected to give (1, 1, 1).
    EXPECT_TRUE(Near(m.lossyScale(), Vector3(std::fabs(p.scale.x), std::fabs(p.scale.y), std::fabs(p.scale.z)), 1e-5f));
    // No rotation can express a mirror, so the rotation is compared only for rows that have none.
    if (p.scale.x > 0) {
      EXPECT_TRUE(SameRotation(m.rotation(), r, 1e-2f)) << p.euler;
    }
  }
}

TEST(Matrix4x4Inverse, UndoesTrsAndProjections) {
  for (const Placement& p : kPlacements) {
    const Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
    const Matrix4x4 inv = m.inverse();
    // Tiny scales far from the origin leave float rounding of about 1e-4 in the translation.
    EXPECT_TRUE(Near(m * inv, Matrix4x4::identity(), 1e-3f)) << p.euler;
    // Both orders are tried because matrix products do not commute in general.
    EXPECT_TRUE(Near(inv * m, Matrix4x4::identity(), 1e-3f)) << p.euler;
    const Vector3 v(3, -1, 2);
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(v)), v, 1e-3f));
  }
  // A projection puts depth into w, so its bottom row is not (0, 0, 0, 1) and an inverse meant
  // only for affine matrices would fail here.
  const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
  EXPECT_TRUE(Near(projection * projection.inverse(), Matrix4x4::identity(), 1e-4f));
  // A general matrix with nothing special about it.
  const Matrix4x4 general(Vector4(2, 1, 0, 1), Vector4(-1, 3, 2, 0), Vector4(0, 1, 4, -2), Vector4(1, 0, 1, 3));
  EXPECT_TRUE(Near(general * general.inverse(), Matrix4x4::identity(), 1e-5f));
  // Transposing and inverting can be swapped for any invertible matrix, which checks the inverse
  // without a table of expected numbers.
  EXPECT_TRUE(Near(general.transpose().inverse(), general.inverse().transpose(), 1e-5f));
}

TEST(Matrix4x4Inverse, SingularGivesZero) {
  // A zero y scale flattens space onto a plane. The determinant is exactly 0, and inverse()
  // answers with the zero matrix instead of dividing by it.
  const Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
  EXPECT_EQ(flat.determinant(), 0.0f);
  EXPECT_TRUE(flat.inverse().Equals(Matrix4x4::zero()));
  EXPECT_TRUE(Matrix4x4::zero().inverse().Equals(Matrix4x4::zero()));
}

TEST(Matrix4x4Product, RightFactorAppliesFirst) {
  const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 2, 2));
  const Matrix4x4 b = Matrix4x4::TRS(Vector3(-4, 0, 1), Quaternion::Euler(-60, 5, 0), Vector3(1, 3, 0.5f));
  const Vector3 v(0.5f, 1.5f, -2);
  EXPECT_TRUE(Near((a * b).MultiplyPoint3x4(v), a.MultiplyPoint3x4(b.MultiplyPoint3x4(v)), 1e-4f));
  EXPECT_TRUE(Near(a * Vector4(v, 1), Vector4(a.MultiplyPoint3x4(v), 1), 1e-4f));
}

// fov is the full vertical angle in degrees and aspect is width over height, as the corner
// calculation in the test below uses them.
struct Frustum {
  float fov, aspect, zNear, zFar;
};

class PerspectiveTest : public ::testing::TestWithParam<Frustum> {};

TEST_P(PerspectiveTest, MapsTheFrustumOntoTheClipCube) {
  const Frustum f = GetParam();
  const Matrix4x4 p = Matrix4x4::Perspective(f.fov, f.aspect, f.zNear, f.zFar);
  // Half the height of the view at depth 1. For a fov of 90 this is tan(45) = 1, so the top edge
  // is at 1 for z = 1 and at 10 for z = 10.
  const float halfHeight = std::tan(f.fov * 0.5f * Mathf::Deg2Rad);
  for (float z : {f.zNear, f.zFar}) {
    const float top = z * halfHeight;
    const float right = top * f.aspect;
    // Exact comparison is fine here, because z is a copy of one of the two plane distances.
    const float expectedZ = z == f.zNear ? -1.0f : 1.0f;
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, z)).z, expectedZ, 1e-4f) << "depth " << z;
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(right, top, z)), Vector3(1, 1, expectedZ), 1e-4f)) << "depth " << z;
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(-right, -top, z)), Vector3(-1, -1, expectedZ), 1e-4f)) << "depth " << z;
  }
  // w is the view depth, so points in front of the camera keep a positive w.
  EXPECT_NEAR((p * Vector4(0, 0, f.zNear * 2, 1)).w, f.zNear * 2, 1e-5f);
  // Depth is monotonic between the planes.
  float previous = -1.0f;
  // The near plane itself is the starting value of previous, so sampling begins one step in. Depth
  // is far from linear: with planes at 1 and 10 the first sample, z = 1.9, is already at about
  // 0.05.
  for (int i = 1; i <= 10; ++i) {
    const float z = f.zNear + (f.zFar - f.zNear) * i / 10.0f;
    const float ndc = p.MultiplyPoint(Vector3(0, 0, z)).z;
    EXPECT_GT(ndc, previous);
    previous = ndc;
  }
}

INSTANTIATE_TEST_SUITE_P(Cameras, PerspectiveTest,
                         ::testing::Values(Frustum{60, 750.0f / 1334.0f, 0.3f, 1000}, Frustum{90, 1, 1, 10},
                                           Frustum{30, 2, 0.01f, 50}));

TEST(Matrix4x4Ortho, MapsTheBoxOntoTheClipCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -2, 3, 0.5f, 20);
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -2, 0.5f)), Vector3(-1, -1, -1)));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(6, 3, 20)), Vector3(1, 1, 1)));
  // This point is the middle of the box on each axis: (-4 + 6) / 2 = 1, (-2 + 3) / 2 = 0.5 and
  // (0.5 + 20) / 2 = 10.25.
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(1, 0.5f, 10.25f)), Vector3(0, 0, 0)));
}

TEST(Matrix4x4LookAt, PlacesForwardTowardsTheTarget) {
  const Vector3 from(1, 5, -10), to(4, 1, 2);
  const Matrix4x4 placement = Matrix4x4::LookAt(from, to, Vector3::up());
  // The offset is (3, -4, 12), so the distance is 13 and the local point (0, 0, 13) must land on
  // the target.
  const float distance = Vector3::Distance(from, to);
  EXPECT_TRUE(Near(placement.MultiplyPoint3x4(Vector3(0, 0, distance)), to, 1e-4f));
  // The view matrix is the inverse: the target lies straight ahead on +z.
  EXPECT_TRUE(Near(placement.inverse().MultiplyPoint3x4(to), Vector3(0, 0, distance), 1e-4f));
  // The view is tilted, so local up is not exactly world up. It only has to stay on the same side.
  EXPECT_GT(Vector3::Dot(placement.MultiplyVector(Vector3::up()), Vector3::up()), 0.0f);
  EXPECT_TRUE(Near(Matrix4x4::LookAt(from, from).GetPosition(), from));  // no direction: no NaN
}

TEST(Matrix4x4Equality, ApproximateOperatorExactEquals) {
  Matrix4x4 a;
  Matrix4x4 b;
  // Index 5 is the second diagonal entry, 1 in a default matrix. A change of 1e-6 is within the
  // tolerance of operator== but not of Equals, while the later 0.01 exceeds both.
  b.m[5] += 1e-6f;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.Equals(b));
  b.m[5] += 0.01f;
  EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace eng
