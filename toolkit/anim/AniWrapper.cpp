/*
 * Starts animator states by name and watches them from Update until the completion action is due.
 * The play calls store the action and the state name and arm m_canCal; Update then waits for that
 * state to reach its end, disarms the watch and runs the action. m_actionDone is shared by the
 * forced and the normal completion, so whichever comes first is the only one to run it.
 */
#include "toolkit/anim/AniWrapper.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(AniWrapper) { AniWrapper::DescribeFields(b); }

void AniWrapper::DescribeFields(eng::TypeBuilder<AniWrapper>& b) { b.Field("m_animator", &AniWrapper::m_animator); }

void AniWrapper::Awake() {
  if (!m_animator) m_animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
}

eng::Animator* AniWrapper::animator() {
  // An animator added after this component woke is taken on first use.
  if (!m_animator) m_animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
  return m_animator.get();
}

template <class PlayOn>
void AniWrapper::Begin(const std::string& aniName, Action onComplete, bool forceComplete, PlayOn&& play) {
  eng::Animator* a = animator();
  if (!a) return;
  // The order matters: the replaced action has to run before SetAction overwrites it, and before
  // play changes the state whose progress is checked.
  ForceComplete(forceComplete);
  SetAction(std::move(onComplete));
  m_curAniName = aniName;
  play(*a);
  m_canCal = true;
}

void AniWrapper::Play(const std::string& aniName, Action onComplete, bool forceComplete) {
  Begin(aniName, std::move(onComplete), forceComplete, [&](eng::Animator& a) { a.Play(aniName); });
}

void AniWrapper::Play(const std::string& aniName, Action onComplete, float speed, bool forceComplete) {
  Begin(aniName, std::move(onComplete), forceComplete, [&](eng::Animator& a) {
    a.SetSpeed(speed);
    a.Play(aniName);
  });
}

void AniWrapper::Play(const std::string& aniName, float normalizedTime, Action onComplete, bool forceComplete) {
  Begin(aniName, std::move(onComplete), forceComplete, [&](eng::Animator& a) { a.Play(aniName, 0, normalizedTime); });
}

void AniWrapper::CrossFade(const std::string& aniName, float normalizedTransitionDuration, Action onComplete,
                           bool forceComplete) {
  eng::Animator* a = animator();
  if (!a) return;
  ForceComplete(forceComplete);
  // If the name is already current the running fade is left alone, and only the action below is
  // exchanged.
  if (aniName != m_curAniName) {
    m_curAniName = aniName;
    a->CrossFade(aniName, normalizedTransitionDuration);
    m_canCal = true;
  }
  SetAction(std::move(onComplete));
}

void AniWrapper::CrossFade(const std::string& aniName, float normalizedTransitionDuration, float normalizedTime,
                           Action onComplete, bool forceComplete) {
  Begin(aniName, std::move(onComplete), forceComplete,
        [&](eng::Animator& a) { a.CrossFade(aniName, normalizedTransitionDuration, 0, normalizedTime); });
}

void AniWrapper::StopPlayAni() {
  if (eng::Animator* a = animator()) a->SetSpeed(0);
}

void AniWrapper::ForceComplete(bool forceComplete) {
  if (!forceComplete) return;
  // Both callers have checked animator() before, so m_animator is set here. A replaced state at
  // 0.4 runs its action now; one at 1 or later does not.
  if (m_animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) RunAction();
}

void AniWrapper::SetAction(Action onComplete) {
  m_complteAni = std::move(onComplete);
  m_actionDone = false;
}

void AniWrapper::RunAction() {
  if (!m_complteAni || m_actionDone) return;
  // Set before the call, so that an action which itself forces a completion does not run again.
  m_actionDone = true;
  // A copy: the action may start another play, which replaces the stored one.
  Action action = m_complteAni;
  action();
}

void AniWrapper::Update() {
  if (!m_canCal || !m_animator) return;
  if (!m_complteAni || m_actionDone) return;  // the watch stays armed for an action set later
  const eng::AnimatorStateInfo info = m_animator->GetCurrentAnimatorStateInfo(0);
  // The hash test keeps a different state on layer 0, perhaps already past 1, from being taken for
  // the end of the requested one.
  if (info.normalizedTime < 1 || info.shortNameHash != eng::Animator::StringToHash(m_curAniName)) return;
  // Disarmed before the action runs: the action may start another play, and clearing the flag
  // afterwards would switch off that new watch.
  m_canCal = false;
  RunAction();
}

}  // namespace Kel
