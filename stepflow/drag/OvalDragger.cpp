/*
 * Bounds the drag by a radius that a curve scales by direction. The random point and the clamp
 * both turn a direction into a fraction of a full circle and look it up through Curve, so they
 * agree on the outline.
 */
#include "stepflow/drag/OvalDragger.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(OvalDragger) { OvalDragger::DescribeFields(b); }

void OvalDragger::DescribeFields(eng::TypeBuilder<OvalDragger>& b) {
  b.Field("radius", &OvalDragger::radius).Field("curve", &OvalDragger::curve);
}

// The curve is built from the key list on every call, so a changed list takes effect at once, at
// the cost of a construction per lookup.
float OvalDragger::Curve(float u) const { return eng::AnimationCurve(curve).Evaluate(u); }

float OvalDragger::RadiusToward(const eng::Vector3& local) const {
  const eng::Vector3 flat(local.x, 0, local.z);
  float a = eng::Vector3::Angle(eng::Vector3::forward(), flat);
  // Angle gives only 0 to 180, so directions on the left are mirrored into the other half:
  // straight left measures 90, becomes 270 and reads the curve at 0.75.
  if (local.x < 0) a = 360 - a;
  return radius * Curve(a / 360);
}

eng::Vector3 OvalDragger::RandomLocalPositionInArea() {
  eng::Random& random = eng::Engine::Current().random();
  const float angle = random.Range(0.0f, 360.0f);
  const float length = random.Range(0.0f, radius) * Curve(angle / 360);
  return eng::Quaternion::AngleAxis(angle, eng::Vector3::up()) * eng::Vector3::forward() * length;
}

eng::Vector3 OvalDragger::ClosestPointInAreaByLocalPosition(const eng::Vector3& local) {
  const eng::Vector3 flat(local.x, 0, local.z);
  const float length = flat.magnitude();
  // So short a vector has no usable direction to look up, so it counts as the centre.
  if (length <= 1e-5f) return eng::Vector3::zero();
  const float allowed = RadiusToward(local);
  return length > allowed ? flat * (allowed / length) : flat;
}

}  // namespace Kel
