#pragma once
#include "stepflow/OperationAttribute.h"
#include "stepflow/ops/TweenOperation.h"

namespace Kel {

// Tweens the target's local position to MoveValue (added to it when relative).
class DOLocalMove : public TweenOperation {
  ENG_TYPE(DOLocalMove, TweenOperation)

 public:
  static inline const OperationAttribute kAttribute{"Tween/DOLocalMove"};
  eng::Vector3 MoveValue;
  std::string Intro() const override { return "局部坐标移动动画"; }

 protected:
  pkg::tween::TweenPtr StartTween(eng::Transform* target) override;
  const char* OperationName() const override { return "DOLocalMove"; }
};

}  // namespace Kel
