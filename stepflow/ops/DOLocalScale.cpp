/*
 * Works out the end scale when the tween starts and passes it through Freeze. Relative multiplies
 * per axis, so (2, 2, 2) with (1.5, 1, 1) gives (3, 2, 2).
 */
#include "stepflow/ops/DOLocalScale.h"

#include "engine/scene/Transform.h"
#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(DOLocalScale) { b.Field("ScaleValue", &DOLocalScale::ScaleValue); }

pkg::tween::TweenPtr DOLocalScale::StartTween(eng::Transform* target) {
  const eng::Vector3 current = target->localScale();
  const eng::Vector3 end = Freeze(current, IsRelative ? eng::Vector3::Scale(current, ScaleValue) : ScaleValue);
  return pkg::tween::DOScale(target, end, Duration);
}

}  // namespace Kel
