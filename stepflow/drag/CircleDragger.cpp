/*
 * Gives the panel drag a disc-shaped area: a random point in it and a clamp onto it, both in local
 * space with y at zero. The base class calls the clamp when a drag begins and on each projected
 * move.
 */
#include "stepflow/drag/CircleDragger.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(CircleDragger) { CircleDragger::DescribeFields(b); }

void CircleDragger::DescribeFields(eng::TypeBuilder<CircleDragger>& b) { b.Field("radius", &CircleDragger::radius); }

eng::Vector3 CircleDragger::RandomLocalPositionInArea() {
  eng::Random& random = eng::Engine::Current().random();
  const float angle = random.Range(0.0f, 360.0f);
  const float length = random.Range(0.0f, radius);
  return eng::Quaternion::AngleAxis(angle, eng::Vector3::up()) * eng::Vector3::forward() * length;
}

eng::Vector3 CircleDragger::ClosestPointInAreaByLocalPosition(const eng::Vector3& local) {
  const eng::Vector3 flat(local.x, 0, local.z);
  const float length = flat.magnitude();
  if (length <= 1e-5f) return eng::Vector3::zero();
  // Scaling both axes by one factor keeps the direction. With radius 0.5, (3, 0, 4) has length 5
  // and becomes (0.3, 0, 0.4).
  return length > radius ? flat * (radius / length) : flat;
}

}  // namespace Kel
