#pragma once
#include "engine/object/Ref.h"
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace eng {
class Animator;
}

namespace Kel {

// Plays (or cross-fades to) an animator state of the target, or scrubs it backwards over
// its clip's length, and completes when the state has played through (or after
// CustomDuration). The animator's speed is put back when the operation ends.
class PlayAnimation : public StepOperation {
  ENG_TYPE(PlayAnimation, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Animation/PlayAnimation"};
  GameObjectParameter Target;
  std::string AnimName;
  int AnimLayer = 0;
  float AnimSpeed = 1.0f;
  float NormalizedTime = 0.0f;
  bool IsCrossFade = false;
  float NormalizedTransition = 0.0f;
  bool IsAutoFinish = true;
  float CustomDuration = 0.0f;
  bool IsReverse = false;
  std::string Intro() const override { return "播放动画组件的动画"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  eng::Ref<eng::Animator> _animator;
  float _oldSpeed = 1.0f;
  float _beginTime = 0.0f;
  float _lengthTime = 1.0f;
};

}  // namespace Kel
