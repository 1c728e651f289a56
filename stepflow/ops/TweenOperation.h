#pragma once
#include "engine/math/Vector3.h"
#include "pkg/tween/Ease.h"
#include "pkg/tween/Tween.h"
#include "stepflow/GameObjectParameter.h"
#include "stepflow/StepOperation.h"

namespace eng {
class Transform;
}

namespace Kel {

// The shared part of the transform tween operations: the axes to keep, the tween it runs,
// and completion when that tween completes. Ending the operation early lets the tween run
// on to its end (a skipped lid still opens fully) but takes its completion away, so it can
// never end a later run; a reset (Back) or the next begin kills it, so two tweens never
// fight over the transform.
class TweenOperation : public StepOperation {
  ENG_TYPE(TweenOperation, StepOperation)

 public:
  GameObjectParameter Target;
  bool IsRelative = false;
  bool IsFreezeX = false;
  bool IsFreezeY = false;
  bool IsFreezeZ = false;
  pkg::tween::Ease EaseType = pkg::tween::Ease::Linear;
  float Duration = 1.0f;

  const pkg::tween::TweenPtr& tween() const { return _tween; }

  static void DescribeFields(eng::TypeBuilder<TweenOperation>& b);

 protected:
  void OnInit() override;
  void OnBegin() override;
  void OnEnd() override;
  void OnReset() override;

  // Starts the tween of the target toward the value built from current and setting.
  virtual pkg::tween::TweenPtr StartTween(eng::Transform* target) = 0;
  // Axis by axis: a frozen axis keeps current, a free one takes value.
  eng::Vector3 Freeze(const eng::Vector3& current, const eng::Vector3& value) const;
  // The name used in error lines.
  virtual const char* OperationName() const = 0;

  pkg::tween::TweenPtr _tween;

 private:
  void Stop();    // kills the tween
  void Detach();  // lets it finish on its own
  pkg::tween::TweenPtr _runningOn;  // a detached tween still moving the transform
};

}  // namespace Kel
