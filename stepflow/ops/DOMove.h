#pragma once
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/ops/TweenOperation.h"

namespace Kel {

// Tweens the target's world position to MoveValue; relative: to the Reference object's
// position (the target's own without one) plus MoveValue.
class DOMove : public TweenOperation {
  ENG_TYPE(DOMove, TweenOperation)

 public:
  static inline const OperationAttribute kAttribute{"Tween/DOMove"};
  GameObjectParameter Reference;
  eng::Vector3 MoveValue;
  std::string Intro() const override { return "世界坐标移动动画"; }

 protected:
  void OnInit() override;
  pkg::tween::TweenPtr StartTween(eng::Transform* target) override;
  const char* OperationName() const override { return "DOMove"; }
};

}  // namespace Kel
