/*
 * Checks the axis-aligned box: its shape, how it grows, and its point, box and ray queries. The
 * constructor takes a centre and a full size, while extents are half the size, so expected corners
 * are the centre plus or minus half of what was passed. Faces count as inside throughout, for
 * points, for touching boxes and for grazing rays. Ray hits report a distance in world units,
 * whatever the length of the direction passed in.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;

TEST(BoundsShape, ConstructedFromCentreAndSize) {
  const Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_TRUE(b.extents().Equals(Vector3(1, 2, 3)));
  EXPECT_TRUE(b.min().Equals(Vector3(0, 0, 0)));
  EXPECT_TRUE(b.max().Equals(Vector3(2, 4, 6)));
  Bounds c;
  c.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
  EXPECT_TRUE(c.center().Equals(Vector3(1, 0, 0)));
  EXPECT_TRUE(c.size().Equals(Vector3(4, 2, 2)));
  // Moving one corner keeps the opposite one, so centre and size both have to change: x now runs
  // from -3 to 3.
  c.SetMin(Vector3(-3, -1, -1));
  EXPECT_TRUE(c.max().Equals(Vector3(3, 1, 1)));
}

TEST(BoundsShape, EncapsulateAndExpandGrow) {
  Bounds b(Vector3::zero(), Vector3(2, 2, 2));
  b.Encapsulate(Vector3(5, 0, 0));
  EXPECT_TRUE(b.min().Equals(Vector3(-1, -1, -1)));
  EXPECT_TRUE(b.max().Equals(Vector3(5, 1, 1)));
  // The other box is 1 high around y = -10, so it reaches down to -10.5. Using its centre alone
  // would stop at -10.
  b.Encapsulate(Bounds(Vector3(0, -10, 0), Vector3(1, 1, 1)));
  EXPECT_TRUE(b.min().Equals(Vector3(-1, -10.5f, -1)));
  b.Encapsulate(Vector3(0, 0, 0));  // inside: no change
  EXPECT_TRUE(b.max().Equals(Vector3(5, 1, 1)));
  Bounds e(Vector3::zero(), Vector3(2, 2, 2));
  e.Expand(1);  // the size grows by 1, the extents by 0.5
  EXPECT_TRUE(e.size().Equals(Vector3(3, 3, 3)));
  e.Expand(Vector3(1, 0, 0));
  EXPECT_TRUE(e.size().Equals(Vector3(4, 3, 3)));
}

TEST(BoundsQueries, ContainsIntersectsClosestPoint) {
  const Bounds b(Vector3::zero(), Vector3(2, 2, 2));
  EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // faces are inside
  EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
  struct Case {
    Vector3 point, closest;
    float sqrDistance;
  };
  // The closest point clamps each axis on its own, and a point inside is its own closest point.
  // For (3, -3, 2) the gaps are 2, 2 and 1, so the squared distance is 4 + 4 + 1 = 9.
  const Case cases[] = {{{0.5f, 0, 0}, {0.5f, 0, 0}, 0}, {{3, 0, 0}, {1, 0, 0}, 4}, {{3, -3, 2}, {1, -1, 1}, 9}};
  for (const auto& c : cases) {
    EXPECT_TRUE(b.ClosestPoint(c.point).Equals(c.closest)) << c.point;
    EXPECT_FLOAT_EQ(b.SqrDistance(c.point), c.sqrDistance) << c.point;
  }
}

TEST(BoundsRay, IntersectRayTable) {
  const Bounds box(Vector3::zero(), Vector3(2, 2, 2));
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float distance;
  };
  // The corner row shows that distance is a length: from (-5, -5, -5) to (-1, -1, -1) is sqrt(48),
  // though the direction (1, 1, 1) would need a factor of just 4. In the grazing row the origin
  // lies on the plane x = 1 with no x direction, where a plain slab division would be 0 / 0. In
  // the row that passes above, y has reached 4 when x enters the box.
  const Case cases[] = {
      {{0, 0, -5}, {0, 0, 1}, true, 4},            // straight at a face
      {{0, 0, 5}, {0, 0, 1}, false, 0},            // box behind the origin
      {{0, 0, -5}, {0, 0, -1}, false, 0},          // pointing away
      {{0, 0, 0}, {1, 0, 0}, true, 0},             // starting inside
      {{3, 0, -5}, {0, 0, 1}, false, 0},           // parallel to the x slab, outside it
      {{1, 0, -5}, {0, 0, 1}, true, 4},            // grazing the x = 1 face
      {{-5, -5, -5}, {1, 1, 1}, true, std::sqrt(48.0f)},  // through a corner
      {{-5, 0, 0}, {1, 1, 0}, false, 0},           // passes above
      {{0.5f, 3, 0.5f}, {0, -1, 0}, true, 2},
  };
  for (const auto& c : cases) {
    float distance = -1;
    EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit) << c.origin << " along " << c.direction;
    // On a miss the value of distance is left unspecified, so it is compared for hits alone.
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f) << c.origin << " along " << c.direction;
    }
  }
  // A ray without direction acts as a point: it hits if its origin is in the box.
  EXPECT_TRUE(box.IntersectRay(Ray(Vector3(0.5f, 0.5f, 0.5f), Vector3::zero())));  // no direction, inside
  EXPECT_FALSE(box.IntersectRay(Ray(Vector3(5, 0, 0), Vector3::zero())));
}

}  // namespace
}  // namespace eng
