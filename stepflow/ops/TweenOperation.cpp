/*
 * Runs one tween per begin and ends the operation when that tween completes. OnBegin clears what
 * an earlier run left, then stores the tween from StartTween in _tween. On ending, Detach moves a
 * tween that is still active to _runningOn, where Stop can kill it later.
 */
#include "stepflow/ops/TweenOperation.h"

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "stepflow/StepFlowchart.h"

namespace Kel {

ENG_REGISTER(TweenOperation) { TweenOperation::DescribeFields(b); }

void TweenOperation::DescribeFields(eng::TypeBuilder<TweenOperation>& b) {
  b.Field("Target", &TweenOperation::Target)
      .Field("IsRelative", &TweenOperation::IsRelative)
      .Field("IsFreezeX", &TweenOperation::IsFreezeX)
      .Field("IsFreezeY", &TweenOperation::IsFreezeY)
      .Field("IsFreezeZ", &TweenOperation::IsFreezeZ)
      .Field("EaseType", &TweenOperation::EaseType)
      .Field("Duration", &TweenOperation::Duration);
}

void TweenOperation::OnInit() { Target.Bind(Flowchart()); }

// With only IsFreezeY set, current (1, 2, 3) and value (4, 5, 6) give (4, 2, 6).
eng::Vector3 TweenOperation::Freeze(const eng::Vector3& current, const eng::Vector3& value) const {
  return {IsFreezeX ? current.x : value.x, IsFreezeY ? current.y : value.y, IsFreezeZ ? current.z : value.z};
}

void TweenOperation::OnBegin() {
  Stop();
  // With all three axes frozen nothing could move, so the operation ends without starting a tween.
  if (IsFreezeX && IsFreezeY && IsFreezeZ) {
    End(false);
    return;
  }
  eng::GameObject* target = Target.GetValue().get();
  if (!target) {
    eng::Console::Error(std::string(OperationName()) + ": Target is null!!!");
    return;
  }
  _tween = StartTween(target->transform());
  if (!_tween) return;
  _tween->SetEase(EaseType);
  const eng::Ref<StepFlowchart> owner(Flowchart());
  const pkg::tween::Tween* mine = _tween.get();
  // owner is tested first because _tween belongs to this operation, which may be gone once the
  // flowchart is.
  _tween->OnComplete([this, owner, mine] {
    // Only this run's own tween ends it, and only while the flowchart lives.
    if (owner && _tween.get() == mine) End(false);
  });
}

void TweenOperation::Stop() {
  // _tween is emptied before Kill, so a completion arriving during the kill no longer matches
  // mine.
  pkg::tween::TweenPtr tween = std::move(_tween);
  _tween.reset();
  if (tween) tween->Kill(false);
  if (pkg::tween::TweenPtr detached = std::move(_runningOn)) detached->Kill(false);
  _runningOn.reset();
}

void TweenOperation::Detach() {
  pkg::tween::TweenPtr tween = std::move(_tween);
  _tween.reset();
  if (!tween || !tween->IsActive()) return;
  tween->OnComplete({});
  _runningOn = std::move(tween);
}

void TweenOperation::OnEnd() { Detach(); }

void TweenOperation::OnReset() { Stop(); }

}  // namespace Kel
