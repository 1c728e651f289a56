#pragma once
#include "pkg/tween/TweenEnums.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/ops/TweenOperation.h"

namespace Kel {

// Tweens the target's local Euler angles to EulerAngles (added to them when relative).
class DOLocalRotate : public TweenOperation {
  ENG_TYPE(DOLocalRotate, TweenOperation)

 public:
  static inline const OperationAttribute kAttribute{"Tween/DOLocalRotate"};
  eng::Vector3 EulerAngles;
  pkg::tween::RotateMode RMode = pkg::tween::RotateMode::Fast;
  std::string Intro() const override { return "局部旋转动画"; }

 protected:
  pkg::tween::TweenPtr StartTween(eng::Transform* target) override;
  const char* OperationName() const override { return "DOLocalRotate"; }
};

}  // namespace Kel
