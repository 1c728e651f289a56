/*
 * Tweens world Euler angles whose end may depend on a second object, bound to the flowchart in
 * OnInit after the base class.
 */
#include "stepflow/ops/DORotate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(DORotate) {
  b.Field("Reference", &DORotate::Reference).Field("EulerAngles", &DORotate::EulerAngles).Field("RMode", &DORotate::RMode);
}

void DORotate::OnInit() {
  TweenOperation::OnInit();
  Reference.Bind(Flowchart());
}

pkg::tween::TweenPtr DORotate::StartTween(eng::Transform* target) {
  const eng::Vector3 current = target->eulerAngles();
  eng::Vector3 value = EulerAngles;
  if (IsRelative) {
    eng::GameObject* reference = Reference.GetValue().get();
    // Angles are added per axis, not composed as rotations: (0, 90, 0) plus (0, 45, 0) gives (0,
    // 135, 0).
    value = (reference ? reference->transform()->eulerAngles() : current) + EulerAngles;
  }
  return pkg::tween::DORotate(target, Freeze(current, value), Duration, RMode);
}

}  // namespace Kel
