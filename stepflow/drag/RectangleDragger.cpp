/*
 * Gives the panel drag a rectangular area, with the random point and the clamp sharing the same
 * half extents and a y of zero.
 */
#include "stepflow/drag/RectangleDragger.h"

#include "engine/random/Random.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(RectangleDragger) { RectangleDragger::DescribeFields(b); }

void RectangleDragger::DescribeFields(eng::TypeBuilder<RectangleDragger>& b) {
  b.Field("rectSize", &RectangleDragger::rectSize);
}

eng::Vector3 RectangleDragger::RandomLocalPositionInArea() {
  eng::Random& random = eng::Engine::Current().random();
  const float hx = rectSize.x / 2, hz = rectSize.y / 2;
  const float x = random.Range(-hx, hx);
  const float z = random.Range(-hz, hz);
  return {x, 0, z};
}

eng::Vector3 RectangleDragger::ClosestPointInAreaByLocalPosition(const eng::Vector3& local) {
  // rectSize is the full size, so half lies on each side: a size of (1, 1) turns (0.8, 2, -0.3)
  // into (0.5, 0, -0.3).
  const float hx = rectSize.x / 2, hz = rectSize.y / 2;
  return {eng::Mathf::Clamp(local.x, -hx, hx), 0, eng::Mathf::Clamp(local.z, -hz, hz)};
}

}  // namespace Kel
