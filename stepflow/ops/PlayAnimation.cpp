/*
 * Runs one Animator state from begin to end. OnBegin finds the animator, its clip length, old
 * speed and start time, then starts playback or, for a reverse run, freezes the animator. OnUpdate
 * moves a reverse run along and decides when to finish, and OnEnd restores the speed. They share
 * _animator, and while it is empty the later two do nothing.
 */
#include "stepflow/ops/PlayAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(PlayAnimation) {
  b.Field("Target", &PlayAnimation::Target)
      .Field("AnimName", &PlayAnimation::AnimName)
      .Field("AnimLayer", &PlayAnimation::AnimLayer)
      .Field("AnimSpeed", &PlayAnimation::AnimSpeed)
      .Field("NormalizedTime", &PlayAnimation::NormalizedTime)
      .Field("IsCrossFade", &PlayAnimation::IsCrossFade)
      .Field("NormalizedTransition", &PlayAnimation::NormalizedTransition)
      .Field("IsAutoFinish", &PlayAnimation::IsAutoFinish)
      .Field("CustomDuration", &PlayAnimation::CustomDuration)
      .Field("IsReverse", &PlayAnimation::IsReverse);
}

void PlayAnimation::OnInit() { Target.Bind(Flowchart()); }

void PlayAnimation::OnBegin() {
  eng::GameObject* target = Target.GetValue().get();
  eng::Animator* animator = target ? target->GetComponent<eng::Animator>() : nullptr;
  _animator = eng::Ref<eng::Animator>(animator);
  if (!animator) {
    eng::Console::Error("PlayAnimation: Animator is null!!!");
    return;
  }
  // Stays at one second unless a clip has the same name as the state; if several do, the last one
  // counts.
  _lengthTime = 1;
  if (eng::AnimatorController* controller = animator->runtimeAnimatorController())
    for (eng::AnimationClip* clip : controller->animationClips())
      if (clip->name() == AnimName) _lengthTime = clip->length();
  // Kept in both directions, so a reverse run also gives the speed back.
  _oldSpeed = animator->speed();
  if (IsReverse) {
    // At speed 0 the animator does not advance by itself, so the position set in OnUpdate holds.
    animator->SetSpeed(0);
  } else {
    animator->SetSpeed(AnimSpeed);
    if (IsCrossFade)
      animator->CrossFade(AnimName, NormalizedTransition, AnimLayer, NormalizedTime);
    else
      animator->Play(AnimName, AnimLayer, NormalizedTime);
  }
  _beginTime = eng::Time::time();
}

void PlayAnimation::OnUpdate() {
  eng::Animator* animator = _animator.get();
  if (!animator) return;
  const float elapsed = eng::Time::time() - _beginTime;
  // Position falls from 1 as time passes: 0.5 seconds into a 2 second clip gives 1 - 0.5 / 2 =
  // 0.75. A zero length is replaced by 1 to avoid dividing by it.
  if (IsReverse) animator->Play(AnimName, AnimLayer, 1 - elapsed / (_lengthTime > 0 ? _lengthTime : 1));
  if (IsAutoFinish) {
    const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(AnimLayer);
    const bool through = IsReverse ? info.normalizedTime <= 0 : info.normalizedTime >= 1;
    // The previous state, still current in the first frame, never counts.
    if (through && info.shortNameHash == eng::Animator::StringToHash(AnimName)) End(false);
  } else if (elapsed >= CustomDuration) {
    // With CustomDuration at 0 this is reached on the first pass.
    End(false);
  }
}

void PlayAnimation::OnEnd() {
  if (eng::Animator* animator = _animator.get()) animator->SetSpeed(_oldSpeed);
}

}  // namespace Kel
