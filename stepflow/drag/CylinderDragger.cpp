/*
 * Lets the flat drag logic of the base class work on a curved surface. The target's position is
 * unrolled to an arc length when a drag begins, the clamp then works on the flat strip, and the
 * last two conversions wrap the result back into a world position and rotation. Both of those
 * derive the same angle from the arc length, so they must change together.
 */
#include "stepflow/drag/CylinderDragger.h"

#include <cmath>

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "stepflow/drag/CurvedDraggerPoint.h"
#include "stepflow/drag/DragGeometry.h"

namespace Kel {

using eng::Mathf;
using eng::Vector3;

ENG_REGISTER(CylinderDragger) { CylinderDragger::DescribeFields(b); }

void CylinderDragger::DescribeFields(eng::TypeBuilder<CylinderDragger>& b) {
  b.Field("radius", &CylinderDragger::radius)
      .Field("height", &CylinderDragger::height)
      .Field("angle", &CylinderDragger::angle)
      .Field("point", &CylinderDragger::point);
}

void CylinderDragger::Awake() { drag_geometry::EnsurePoint(transform(), point); }

Vector3 CylinderDragger::RandomLocalPositionInArea() {
  eng::Random& random = eng::Engine::Current().random();
  const float theta = random.Range(-angle / 2, angle / 2) * Mathf::Deg2Rad;
  const float z = random.Range(-height / 2, height / 2);
  return {radius * -std::sin(theta), radius * std::cos(theta), z};
}

Vector3 CylinderDragger::ConvertTargetPositionToLocalPosition() {
  eng::Transform* target = Target();
  if (!target) return Vector3::zero();
  const Vector3 v = transform()->InverseTransformPoint(target->position());
  // The distance from the axis is dropped and only the angle counts: with radius 0.5, a target at
  // x 1, y 1 stands at 45 degrees, which gives an arc of about 0.39. The angle is unsigned, so the
  // sign is taken from x afterwards.
  float s = radius * Mathf::Min(drag_geometry::AngleFromUp(v.x, v.y), angle / 2) * Mathf::Deg2Rad;
  if (v.x < 0) s = -s;
  return {s, 0, v.z};
}

Vector3 CylinderDragger::ClosestPointInAreaByLocalPosition(const Vector3& local) {
  // Half the allowed arc, as the area is centred on local up: radius 0.5 and 180 degrees give
  // about 0.785 to either side.
  const float arc = radius * (angle / 2) * Mathf::Deg2Rad;
  return {Mathf::Clamp(local.x, -arc, arc), 0, Mathf::Clamp(local.z, -height / 2, height / 2)};
}

Vector3 CylinderDragger::ConvertLocalPositionToTargetPosition(const Vector3& local) {
  // Arc length over radius is the angle in radians; a zero radius counts as no turn instead of a
  // division by zero.
  const float a = radius != 0 ? local.x / radius : 0.0f;
  return transform()->TransformPoint({radius * std::sin(a), radius * std::cos(a), local.z});
}

eng::Quaternion CylinderDragger::ConvertLocalPositionToTargetRotation(const Vector3& local) {
  const float a = radius != 0 ? local.x / radius : 0.0f;
  // The minus turns up toward +x for a positive arc, matching the (sin a, cos a) used for the
  // position, so that up points outward.
  const eng::Quaternion turn = eng::Quaternion::AngleAxis(-a * Mathf::Rad2Deg, Vector3::forward());
  if (eng::Transform* p = point.get()) {
    p->SetLocalRotation(turn);
    return p->rotation();
  }
  return transform()->rotation() * turn;
}

}  // namespace Kel
