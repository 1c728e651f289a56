/*
 * Lets the flat drag logic work on part of a sphere, using two arc lengths from local up, one
 * toward x and one toward z. The target's position is unrolled into these when a drag begins, the
 * clamp bounds each on its own, and SurfacePoint bends them back onto the sphere. The rotation is
 * derived from the position, so a change to SurfacePoint alters both.
 */
#include "stepflow/drag/SphereDragger.h"

#include <cmath>

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "stepflow/drag/CurvedDraggerPoint.h"
#include "stepflow/drag/DragGeometry.h"

namespace Kel {

using eng::Mathf;
using eng::Quaternion;
using eng::Vector3;

ENG_REGISTER(SphereDragger) { SphereDragger::DescribeFields(b); }

void SphereDragger::DescribeFields(eng::TypeBuilder<SphereDragger>& b) {
  b.Field("radius", &SphereDragger::radius)
      .Field("xAngle", &SphereDragger::xAngle)
      .Field("zAngle", &SphereDragger::zAngle)
      .Field("point", &SphereDragger::point);
}

void SphereDragger::Awake() { drag_geometry::EnsurePoint(transform(), point); }

Vector3 SphereDragger::RandomLocalPositionInArea() {
  eng::Random& random = eng::Engine::Current().random();
  const float alpha = random.Range(-xAngle / 2, xAngle / 2);
  const float beta = random.Range(-zAngle / 2, zAngle / 2);
  const Vector3 tilted = Quaternion::AngleAxis(alpha, Vector3::forward()) * (Vector3::up() * radius);
  return Quaternion::AngleAxis(beta, Vector3::right()) * tilted;
}

Vector3 SphereDragger::ConvertTargetPositionToLocalPosition() {
  eng::Transform* target = Target();
  if (!target) return Vector3::zero();
  const Vector3 v = transform()->InverseTransformPoint(target->position());
  // Each tilt is measured in its own plane, x-y here and z-y below, ignoring the third component.
  // With radius 0.5 a target at (1, 1, 0) gives 45 degrees and an arc of about 0.39 for x, and 0
  // for z.
  float p = radius * Mathf::Min(drag_geometry::AngleFromUp(v.x, v.y), xAngle / 2) * Mathf::Deg2Rad;
  if (v.x < 0) p = -p;
  float q = radius * Mathf::Min(drag_geometry::AngleFromUp(v.z, v.y), zAngle / 2) * Mathf::Deg2Rad;
  if (v.z < 0) q = -q;
  return {p, 0, q};
}

Vector3 SphereDragger::ClosestPointInAreaByLocalPosition(const Vector3& local) {
  // Half of each full angle as an arc length, since the area is centred on local up: radius 0.5
  // and 90 degrees allow about 0.39 to either side.
  const float px = radius * (xAngle / 2) * Mathf::Deg2Rad;
  const float qz = radius * (zAngle / 2) * Mathf::Deg2Rad;
  return {Mathf::Clamp(local.x, -px, px), 0, Mathf::Clamp(local.z, -qz, qz)};
}

Vector3 SphereDragger::SurfacePoint(const Vector3& local) const {
  if (radius == 0) return Vector3::zero();
  // The tangent grows without bound toward 90 degrees, so the x tilt is held short of a limit
  // first.
  const float theta = Mathf::Clamp(local.x / radius, -kMaxTilt, kMaxTilt);
  const float phi = local.z / radius;
  const float t = std::tan(theta);
  const float c = std::cos(phi);
  // Chosen so that the point lies on the sphere: x is t times c times r, and y and z together have
  // length r, so the squares add up to radius squared. With radius 1, theta 45 degrees and phi 0,
  // r is 0.707 and the point is (0.707, 0.707, 0).
  const float r = radius / std::sqrt((t * c) * (t * c) + 1);
  const float y = r * std::cos(phi), z = r * std::sin(phi);
  // The absolute value keeps x on the side theta points to even when phi passes 90 degrees and y
  // turns negative.
  return {t * std::fabs(y), y, z};
}

Vector3 SphereDragger::ConvertLocalPositionToTargetPosition(const Vector3& local) {
  return transform()->TransformPoint(SurfacePoint(local));
}

Quaternion SphereDragger::ConvertLocalPositionToTargetRotation(const Vector3& local) {
  // Surface point minus centre, both in world space, so this object's own rotation enters only
  // through the outward direction.
  const Vector3 outward = (ConvertLocalPositionToTargetPosition(local) - transform()->position()).normalized();
  const Quaternion rotation = Quaternion::FromToRotation(Vector3::up(), outward);
  if (eng::Transform* p = point.get()) {
    p->SetRotation(Quaternion::identity());
    p->SetRotation(rotation);
    return p->rotation();
  }
  return rotation;
}

}  // namespace Kel
