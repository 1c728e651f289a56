/*
 * Tweens a world position whose end may depend on a second object, bound to the flowchart in
 * OnInit after the base class.
 */
#include "stepflow/ops/DOMove.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(DOMove) { b.Field("Reference", &DOMove::Reference).Field("MoveValue", &DOMove::MoveValue); }

void DOMove::OnInit() {
  TweenOperation::OnInit();
  Reference.Bind(Flowchart());
}

pkg::tween::TweenPtr DOMove::StartTween(eng::Transform* target) {
  const eng::Vector3 current = target->position();
  eng::Vector3 value = MoveValue;
  if (IsRelative) {
    // Reference is read once, at the start, so later moves of that object do not shift the end
    // computed here.
    eng::GameObject* reference = Reference.GetValue().get();
    value = (reference ? reference->transform()->position() : current) + MoveValue;
  }
  return pkg::tween::DOMove(target, Freeze(current, value), Duration);
}

}  // namespace Kel
