#pragma once
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"
#include "stepflow/StringParameter.h"

namespace Kel {

// Loads a template from the bundles (ResDir, ResName), places a copy at the scene root,
// stores it in Target (none when anything is missing) and completes. The load's handle is
// given back once the copy is destroyed.
class LoadGameObject : public StepOperation {
  ENG_TYPE(LoadGameObject, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"GameObject/LoadGameObject"};
  StringParameter ResDir;
  StringParameter ResName;
  GameObjectParameter Target;
  std::string Intro() const override { return "动态加载游戏物体"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
};

}  // namespace Kel
