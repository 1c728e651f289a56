/*
 * Works out the end angles from the target's local angles when the tween starts, and passes them
 * through Freeze. A relative (0, 45, 0) from (0, 90, 0) gives (0, 135, 0).
 */
#include "stepflow/ops/DOLocalRotate.h"

#include "engine/scene/Transform.h"
#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(DOLocalRotate) { b.Field("EulerAngles", &DOLocalRotate::EulerAngles).Field("RMode", &DOLocalRotate::RMode); }

pkg::tween::TweenPtr DOLocalRotate::StartTween(eng::Transform* target) {
  const eng::Vector3 current = target->localEulerAngles();
  const eng::Vector3 end = Freeze(current, IsRelative ? current + EulerAngles : EulerAngles);
  return pkg::tween::DOLocalRotate(target, end, Duration, RMode);
}

}  // namespace Kel
