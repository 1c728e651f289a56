/*
 * Checks Ray and Plane together, since Raycast needs a unit ray direction for its result to be a
 * distance. Most planes are horizontal, which lets the expected values be read straight from the y
 * coordinates. The tests also fix what is reported when there is no hit or no valid plane, which
 * callers can observe through the enter argument.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Ray.h"
#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;

TEST(RayBasics, DirectionIsNormalised) {
  const Ray ray(Vector3(1, 1, 1), Vector3(0, 0, 5));
  EXPECT_TRUE(Near(ray.direction(), Vector3::forward()));
  // The direction was given with length 5, yet a parameter of 2 moves 2 units, because the ray
  // stores it normalised.
  EXPECT_TRUE(Near(ray.GetPoint(2), Vector3(1, 1, 3)));
  EXPECT_TRUE(Ray(Vector3::zero(), Vector3::zero()).direction().Equals(Vector3::zero()));
}

TEST(PlaneRaycast, Table) {
  const Plane ground(Vector3::up(), Vector3::zero());
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float enter;
  };
  // A miss still defines enter: negative when the plane lies behind, 0 when the ray is parallel.
  // In the diagonal row the ray must climb 2 units and gains 1 / sqrt(2) per unit travelled, hence
  // 2 * sqrt(2).
  const Case cases[] = {
      {{0, 5, 0}, {0, -1, 0}, true, 5},
      {{0, 5, 0}, {0, 1, 0}, false, -5},  // the plane is behind
      {{0, 5, 0}, {1, 0, 0}, false, 0},   // parallel
      {{0, 0, 0}, {1, 0, 0}, false, 0},   // parallel, lying in the plane
      {{0, -2, 0}, {0, 1, 1}, true, 2 * std::sqrt(2.0f)},
      {{3, 0, 3}, {0, -1, 0}, false, 0},  // starting on the plane
  };
  for (const auto& c : cases) {
    // A starting value that matches no row, so a Raycast that left enter untouched on a miss would
    // be noticed.
    float enter = 99;
    const Ray ray(c.origin, c.direction);
    EXPECT_EQ(ground.Raycast(ray, enter), c.hit) << c.origin << " along " << c.direction;
    EXPECT_NEAR(enter, c.enter, 1e-5f) << c.origin << " along " << c.direction;
    if (c.hit) {
      EXPECT_NEAR(ray.GetPoint(enter).y, 0.0f, 1e-5f);
    }
  }
  // A plane that does not pass through the origin.
  float enter = 0;
  // The normal is given with length 2. Without normalising it, distances to this plane would be
  // wrong.
  EXPECT_TRUE(Plane(Vector3(0, 0, -2), Vector3(0, 0, 10)).Raycast(Ray(Vector3(1, 1, 0), Vector3::forward()), enter));
  EXPECT_NEAR(enter, 10, 1e-5f);
}

TEST(PlaneConstruction, ThreePointsAreClockwiseFromTheNormalSide) {
  // The edges from the first point are +z and +x, and their cross product is +y. The distance is
  // minus the dot product of normal and point, so a plane at y = 2 gives -2.
  const Plane p(Vector3(0, 2, 0), Vector3(0, 2, 1), Vector3(1, 2, 0));
  EXPECT_TRUE(Near(p.normal(), Vector3::up()));
  EXPECT_NEAR(p.distance(), -2, 1e-6f);
  const Plane reversed(Vector3(0, 2, 0), Vector3(1, 2, 0), Vector3(0, 2, 1));
  EXPECT_TRUE(Near(reversed.normal(), Vector3::down()));
  // Points on a line give no plane; nothing divides by zero.
  const Plane degenerate(Vector3(0, 0, 0), Vector3(1, 1, 1), Vector3(2, 2, 2));
  EXPECT_TRUE(degenerate.normal().Equals(Vector3::zero()));
  // With a zero normal every ray counts as parallel, so no hit is reported.
  float enter = 1;
  EXPECT_FALSE(degenerate.Raycast(Ray(Vector3(0, 5, 0), Vector3::down()), enter));
  EXPECT_TRUE(Near(Plane(Vector3(0, 3, 0), 4).normal(), Vector3::up()));
}

TEST(PlaneQueries, DistanceSidesClosestPointFlipTranslate) {
  Plane p(Vector3(0, 2, 0), Vector3(0, 1, 0));  // y = 1, normal up
  EXPECT_NEAR(p.GetDistanceToPoint(Vector3(5, 4, 5)), 3, 1e-6f);
  EXPECT_NEAR(p.GetDistanceToPoint(Vector3(0, -1, 0)), -2, 1e-6f);
  EXPECT_TRUE(p.GetSide(Vector3(0, 2, 0)));
  EXPECT_FALSE(p.GetSide(Vector3(0, 0, 0)));
  EXPECT_TRUE(p.SameSide(Vector3(0, 2, 0), Vector3(9, 5, -3)));
  EXPECT_FALSE(p.SameSide(Vector3(0, 2, 0), Vector3(0, 0, 0)));
  EXPECT_TRUE(Near(p.ClosestPointOnPlane(Vector3(3, 7, -2)), Vector3(3, 1, -2)));
  // Flipping keeps the plane at y = 1 and swaps its sides, so the distance of the same point goes
  // from 3 to -3.
  p.Flip();
  EXPECT_TRUE(Near(p.normal(), Vector3::down()));
  EXPECT_NEAR(p.GetDistanceToPoint(Vector3(5, 4, 5)), -3, 1e-6f);
  p.Translate(Vector3(0, 2, 0));  // now y = 3
  EXPECT_NEAR(p.GetDistanceToPoint(Vector3(0, 3, 0)), 0, 1e-6f);
  // p still faces down after the move, so its flipped copy faces up and a point at y = 4 is 1 in
  // front of it.
  EXPECT_NEAR(p.flipped().GetDistanceToPoint(Vector3(0, 4, 0)), 1, 1e-6f);
}

}  // namespace
}  // namespace eng
