/*
 * Registers a sphere collider's fields and builds its world-space shape from the transform.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(SphereCollider) { SphereCollider::DescribeFields(b); }

void SphereCollider::DescribeFields(TypeBuilder<SphereCollider>& b) {
  b.Field("center", &SphereCollider::center_).Field("radius", &SphereCollider::radius_);
}

ConvexShape SphereCollider::WorldShape() const {
  const Vector3 s = transform()->lossyScale();
  // Absolute values let mirrored objects keep a positive radius: scale (1, -3, 2) with radius 0.5
  // gives 1.5.
  const float scale = Mathf::Max(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
  return ConvexShape::Sphere(transform()->TransformPoint(center_), std::fabs(radius_) * scale);
}

}  // namespace eng
