/*
 * Checks contacts between pairs of convex shapes, and closest-point queries, against answers
 * worked out by hand. Shapes come from the ConvexShape factories and go straight into the
 * functions of the shapes namespace, with no engine or scene running. One table drives the pair
 * test; two shorter tests cover the margin and the closest point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/ConvexShape.h"

namespace eng {
namespace {

const Vector3 kAxes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};

struct ContactCase {
  const char* name;
  ConvexShape a, b;
  bool touching;
  Vector3 normal;  // from a to b
  float depth;
};

TEST(ShapeContactTest, PairsOfShapesMeetWithTheRightNormalAndDepth) {
  const ConvexShape unitBox = ConvexShape::Box({0, 0, 0}, kAxes, {0.5f, 0.5f, 0.5f});
  const Vector3 turned[3] = {Quaternion::Euler(0, 0, 45) * Vector3::right(), Quaternion::Euler(0, 0, 45) * Vector3::up(),
                             Vector3::forward()};
  // Depth is the overlap along the normal. The sphere centred at y = 0.4 lies 0.1 under the top
  // face, so with radius 0.25 it sinks 0.35. Near the edge the centre is (0.3, 0.3) away from
  // (0.5, 0.5), which leaves 0.5 - 0.424 = 0.076. The turned box reaches down sqrt(0.5) from y =
  // 1.2 to 0.493, about 0.007 below the top of the other.
  const ContactCase cases[] = {
      {"spheres apart", ConvexShape::Sphere({0, 0, 0}, 1), ConvexShape::Sphere({3, 0, 0}, 1), false, {}, 0},
      {"spheres overlapping", ConvexShape::Sphere({0, 0, 0}, 1), ConvexShape::Sphere({1.5f, 0, 0}, 1), true, {1, 0, 0}, 0.5f},
      {"sphere on a box face", unitBox, ConvexShape::Sphere({0, 0.9f, 0}, 0.5f), true, {0, 1, 0}, 0.1f},
      {"sphere centre inside a box", unitBox, ConvexShape::Sphere({0, 0.4f, 0}, 0.25f), true, {0, 1, 0}, 0.35f},
      {"sphere near a box edge", unitBox, ConvexShape::Sphere({0.8f, 0.8f, 0}, 0.5f), true,
       Vector3(1, 1, 0).normalized(), 0.5f - std::sqrt(0.18f)},
      {"capsule lying on a box", unitBox, ConvexShape::Capsule({-1, 0.7f, 0}, {1, 0.7f, 0}, 0.25f), true, {0, 1, 0}, 0.05f},
      {"capsule beside a box", unitBox, ConvexShape::Capsule({2, -1, 0}, {2, 1, 0}, 0.25f), false, {}, 0},
      {"boxes sunk into each other", unitBox, ConvexShape::Box({0, 0.8f, 0}, kAxes, {0.5f, 0.5f, 0.5f}), true, {0, 1, 0}, 0.2f},
      {"boxes apart", unitBox, ConvexShape::Box({0, 1.2f, 0}, kAxes, {0.5f, 0.5f, 0.5f}), false, {}, 0},
      {"a box standing on its edge", unitBox, ConvexShape::Box({0, 1.2f, 0}, turned, {0.5f, 0.5f, 0.5f}), true, {0, 1, 0},
       0.5f + std::sqrt(0.5f) - 1.2f},
      {"sphere resting on a triangle", ConvexShape::Triangle({-1, 0, -1}, {0, 0, 1}, {1, 0, -1}),
       ConvexShape::Sphere({0, 0.45f, 0}, 0.5f), true, {0, 1, 0}, 0.05f},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeContact contact;
    const bool touching = shapes::Contact(c.a, c.b, 0.0f, contact);
    // A failed ASSERT leaves the whole test, so rows after the first mismatch are not run.
    ASSERT_EQ(touching, c.touching);
    if (!touching) continue;
    EXPECT_NEAR((contact.normal - c.normal).magnitude(), 0, 1e-3f) << contact.normal;
    EXPECT_NEAR(contact.depth, c.depth, 1e-3f);
    ShapeContact flipped;
    ASSERT_TRUE(shapes::Contact(c.b, c.a, 0.0f, flipped));
    EXPECT_NEAR((flipped.normal + c.normal).magnitude(), 0, 1e-3f) << "swapping the pair flips the normal";
  }
}

TEST(ShapeContactTest, MarginCountsNearShapesAsTouching) {
  ShapeContact contact;
  const ConvexShape a = ConvexShape::Sphere({0, 0, 0}, 1), b = ConvexShape::Sphere({2.005f, 0, 0}, 1);
  EXPECT_FALSE(shapes::Contact(a, b, 0.0f, contact));
  ASSERT_TRUE(shapes::Contact(a, b, 0.01f, contact));
  // The surfaces are 2.005 - 2 = 0.005 apart. A gap is reported as negative depth, even when the
  // margin makes the pair count as touching.
  EXPECT_NEAR(contact.depth, -0.005f, 1e-4f);
}

TEST(ShapeContactTest, ClosestPointOnEachCore) {
  const ConvexShape box = ConvexShape::Box({0, 0, 0}, kAxes, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(shapes::ClosestPoint(box, {2, 0.2f, 0}), Vector3(0.5f, 0.2f, 0));
  // A point inside the box comes back unchanged instead of being pushed to a face.
  EXPECT_EQ(shapes::ClosestPoint(box, {0.1f, 0.2f, 0}), Vector3(0.1f, 0.2f, 0));
  const ConvexShape capsule = ConvexShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
  // The radius counts: the segment ends at y = 1 and the answer lies 0.5 beyond it.
  EXPECT_EQ(shapes::ClosestPoint(capsule, {0, 3, 0}), Vector3(0, 1.5f, 0));
  EXPECT_EQ(shapes::ClosestPoint(capsule, {2, 0, 0}), Vector3(0.5f, 0, 0));
}

}  // namespace
}  // namespace eng
