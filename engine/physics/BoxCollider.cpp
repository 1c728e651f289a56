/*
 * Turns the local box into an oriented box in world space, with the rotation carried by the axes
 * and the scale by the half sizes.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(BoxCollider) { BoxCollider::DescribeFields(b); }

void BoxCollider::DescribeFields(TypeBuilder<BoxCollider>& b) {
  b.Field("center", &BoxCollider::center_).Field("size", &BoxCollider::size_);
}

ConvexShape BoxCollider::WorldShape() const {
  const Transform* t = transform();
  const Quaternion r = t->rotation();
  const Vector3 scale = t->lossyScale();
  const Vector3 axes[3] = {r * Vector3::right(), r * Vector3::up(), r * Vector3::forward()};
  // Half sizes stay positive under a mirrored scale: size 2 at scale -3 gives 3.
  const Vector3 half(std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                     std::fabs(size_.z * scale.z) * 0.5f);
  return ConvexShape::Box(t->TransformPoint(center_), axes, half);
}

}  // namespace eng
