#pragma once
#include "pkg/tween/Ease.h"
#include "pkg/tween/Tween.h"
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Plays the path component of the Path object forwards (or backwards) and keeps Target at
// the path object's position; completes when the path has played to its end (played
// backwards: back at its start).
class DOPath : public StepOperation {
  ENG_TYPE(DOPath, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Tween/DOPath"};
  GameObjectParameter Target;
  GameObjectParameter Path;
  bool IsReverse = false;
  pkg::tween::Ease EaseType = pkg::tween::Ease::Linear;
  float Duration = 1.0f;
  std::string Intro() const override { return "沿路径移动"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  pkg::tween::TweenPtr _tween;
};

}  // namespace Kel
