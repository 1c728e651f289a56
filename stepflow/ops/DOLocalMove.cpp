/*
 * Works out the end position from where the target stands when the tween starts, and passes it
 * through Freeze. A relative (0, 2, 0) from (1, 0, 0) ends at (1, 2, 0).
 */
#include "stepflow/ops/DOLocalMove.h"

#include "engine/scene/Transform.h"
#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(DOLocalMove) { b.Field("MoveValue", &DOLocalMove::MoveValue); }

pkg::tween::TweenPtr DOLocalMove::StartTween(eng::Transform* target) {
  const eng::Vector3 current = target->localPosition();
  const eng::Vector3 end = Freeze(current, IsRelative ? current + MoveValue : MoveValue);
  return pkg::tween::DOLocalMove(target, end, Duration);
}

}  // namespace Kel
