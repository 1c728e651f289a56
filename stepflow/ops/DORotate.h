#pragma once
#include "pkg/tween/TweenEnums.h"
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/ops/TweenOperation.h"

namespace Kel {

// Tweens the target's world Euler angles to EulerAngles; relative: to the Reference object's
// angles (the target's own without one) plus EulerAngles.
class DORotate : public TweenOperation {
  ENG_TYPE(DORotate, TweenOperation)

 public:
  static inline const OperationAttribute kAttribute{"Tween/DORotate"};
  GameObjectParameter Reference;
  eng::Vector3 EulerAngles;
  pkg::tween::RotateMode RMode = pkg::tween::RotateMode::Fast;
  std::string Intro() const override { return "世界旋转动画"; }

 protected:
  void OnInit() override;
  pkg::tween::TweenPtr StartTween(eng::Transform* target) override;
  const char* OperationName() const override { return "DORotate"; }
};

}  // namespace Kel
