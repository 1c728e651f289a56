#include "engine/math/Bounds.h"

#include <ostream>
#include <utility>

namespace eng {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: the ray is inside the box for t in [tEnter, tExit] of every axis at once.
  const Vector3 lo = min(), hi = max();
  const Vector3& o = ray.origin();
  const Vector3& d = ray.direction();
  double tEnter = -Mathf::Infinity;
  double tExit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const double origin = o[axis];
    const double dir = d[axis];
    if (dir == 0.0) {
      // Parallel to this slab: inside it for ever or never.
      if (origin < lo[axis] || origin > hi[axis]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    double t0 = (lo[axis] - origin) / dir;
    double t1 = (hi[axis] - origin) / dir;
    if (t0 > t1) std::swap(t0, t1);
    tEnter = t0 > tEnter ? t0 : tEnter;
    tExit = t1 < tExit ? t1 : tExit;
    if (tEnter > tExit) {
      distance = 0.0f;
      return false;
    }
  }
  if (tExit < 0.0) {  // the box is behind the origin
    distance = 0.0f;
    return false;
  }
  distance = static_cast<float>(tEnter > 0.0 ? tEnter : 0.0);
  return true;
}

std::string Bounds::ToString() const { return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString(); }

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) { return out << bounds.ToString(); }

}  // namespace eng
