/*
 * Turns a capsule kept in object space into a world-space segment with a radius, worked out afresh
 * from the transform at each call.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace eng {

ENG_REGISTER(CapsuleCollider) { CapsuleCollider::DescribeFields(b); }

void CapsuleCollider::DescribeFields(TypeBuilder<CapsuleCollider>& b) {
  b.Field("center", &CapsuleCollider::center_)
      .Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_);
}

ConvexShape CapsuleCollider::WorldShape() const {
  const Transform* t = transform();
  // A direction outside 0..2 falls back to y.
  const int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  const Vector3 s = t->lossyScale();
  const float along = std::fabs(s[axis]);
  // The larger cross scale wins, since the cross-section must stay round.
  const float across = Mathf::Max(std::fabs(s[(axis + 1) % 3]), std::fabs(s[(axis + 2) % 3]));
  const float r = std::fabs(radius_) * across;
  // The height includes both caps, so r comes off each half: height 2, radius 0.5 and scale 1
  // leave 0.5. A capsule shorter than its caps clamps to 0 and becomes a sphere.
  const float halfSegment = Mathf::Max(std::fabs(height_) * along * 0.5f - r, 0.0f);
  Vector3 localAxis;
  localAxis[axis] = 1.0f;
  const Vector3 dir = t->rotation() * localAxis;
  const Vector3 centre = t->TransformPoint(center_);
  return ConvexShape::Capsule(centre - dir * halfSegment, centre + dir * halfSegment, r);
}

}  // namespace eng
