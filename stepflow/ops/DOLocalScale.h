#pragma once
#include "stepflow/OperationAttribute.h"
#include "stepflow/ops/TweenOperation.h"

namespace Kel {

// Tweens the target's local scale to ScaleValue (its current scale times it when relative).
class DOLocalScale : public TweenOperation {
  ENG_TYPE(DOLocalScale, TweenOperation)

 public:
  static inline const OperationAttribute kAttribute{"Tween/DOLocalScale"};
  eng::Vector3 ScaleValue;
  std::string Intro() const override { return "局部缩放动画"; }

 protected:
  pkg::tween::TweenPtr StartTween(eng::Transform* target) override;
  const char* OperationName() const override { return "DOLocalScale"; }
};

}  // namespace Kel
