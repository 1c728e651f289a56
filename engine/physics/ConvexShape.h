#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace eng {

// A convex solid in world space as a core (a point, a segment, an oriented box or a
// triangle) swept by a radius: a sphere is a point with a radius, a capsule a segment with
// one. Every collision and overlap test of the physics works on these.
struct ConvexShape {
  enum class Core { Point, Segment, Box, Triangle };

  Core core = Core::Point;
  Vector3 a, b, c;     // point: a; segment: a-b; triangle: a, b, c; box: a is the centre
  Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box, unit length
  Vector3 half;        // box half extents along its axes
  float radius = 0.0f;

  static ConvexShape Sphere(const Vector3& centre, float radius);
  static ConvexShape Capsule(const Vector3& p0, const Vector3& p1, float radius);
  static ConvexShape Box(const Vector3& centre, const Vector3 axes[3], const Vector3& half);
  static ConvexShape Triangle(const Vector3& a, const Vector3& b, const Vector3& c);

  // The core's farthest point along dir.
  Vector3 Support(const Vector3& dir) const;
  Vector3 Centre() const;
  // The core's corners (1, 2, 3 or 8); answers how many.
  int Corners(Vector3 out[8]) const;
  Bounds WorldBounds() const;
};

// How two shapes meet: normal is the unit direction from a to b (moving b along it by depth
// separates them), point lies between the two surfaces.
struct ShapeContact {
  Vector3 normal;
  Vector3 point;
  float depth = 0.0f;  // negative: apart by that much
};

namespace shapes {

// Closest points between the two cores; answers their distance (0 when the cores overlap).
float CoreDistance(const ConvexShape& a, const ConvexShape& b, Vector3& onA, Vector3& onB);

// Answers false when the shapes are farther apart than margin; otherwise fills the contact.
bool Contact(const ConvexShape& a, const ConvexShape& b, float margin, ShapeContact& out);

// A ray starting inside a solid does not hit it. Triangles are hit from the side toward which
// Cross(b - a, c - a) points, and from both sides when twoSided.
bool Raycast(const ConvexShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal);
bool RaycastTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Ray& ray, float maxDistance,
                     bool twoSided, float& distance, float& u, float& v);

// The point of the solid nearest to p (p itself when inside).
Vector3 ClosestPoint(const ConvexShape& shape, const Vector3& p);

}  // namespace shapes
}  // namespace eng
