#pragma once
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Shows or hides the target (when its state differs) and completes.
class SetActive : public StepOperation {
  ENG_TYPE(SetActive, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"GameObject/SetActive"};
  GameObjectParameter Target;
  bool IsActive = true;
  std::string Intro() const override { return "显示或隐藏游戏物体"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
};

}  // namespace Kel
