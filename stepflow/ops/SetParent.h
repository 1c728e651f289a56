#pragma once
#include "engine/math/Vector3.h"
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Reparents the target under Parent (the scene root when empty) keeping its world placement,
// then applies the chosen fixed local values, and completes.
class SetParent : public StepOperation {
  ENG_TYPE(SetParent, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"GameObject/SetParent"};
  GameObjectParameter Parent;
  GameObjectParameter Target;
  bool IsFixPosition = false;
  eng::Vector3 FixedPosition{0, 0, 0};
  bool IsFixRotate = false;
  eng::Vector3 FixedRotate{0, 0, 0};
  bool IsFixScale = false;
  eng::Vector3 FixedScale{1, 1, 1};
  std::string Intro() const override { return "设置游戏物体的父物体"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
};

}  // namespace Kel
