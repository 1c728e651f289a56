#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Animator;
}

namespace Kel {

// Plays or cross-fades the animator states of its object by name and calls a completion
// action once the state has played to its end (normalised time 1 on layer 0). A play with
// forceComplete first runs the action of the play it replaces, if that one has not ended
// yet; without it the replaced action is dropped. Each action runs at most once.
class AniWrapper : public eng::Behaviour {
  ENG_TYPE(AniWrapper, eng::Behaviour)

 public:
  using Action = std::function<void()>;

  void Play(const std::string& aniName, Action onComplete = nullptr, bool forceComplete = false);
  void Play(const std::string& aniName, Action onComplete, float speed, bool forceComplete);
  void Play(const std::string& aniName, float normalizedTime, Action onComplete, bool forceComplete);
  // Only a change of state restarts the watch; the action is replaced in every case.
  void CrossFade(const std::string& aniName, float normalizedTransitionDuration, Action onComplete = nullptr,
                 bool forceComplete = false);
  void CrossFade(const std::string& aniName, float normalizedTransitionDuration, float normalizedTime,
                 Action onComplete, bool forceComplete);
  // Freezes the animator (playback speed 0).
  void StopPlayAni();
  const std::string& GetCurAniName() const { return m_curAniName; }

  bool watching() const { return m_canCal; }

  void Awake() override;
  void Update() override;
  // A dead wrapper never runs its pending action; the action often holds the wrapper's owner.
  void OnDestroy() override {
    m_complteAni = nullptr;
    m_animator.Reset();
  }

  static void DescribeFields(eng::TypeBuilder<AniWrapper>& b);

 private:
  eng::Animator* animator();
  // The common start of a play: play(animator) with the action armed for its end.
  template <class PlayOn>
  void Begin(const std::string& aniName, Action onComplete, bool forceComplete, PlayOn&& play);
  void ForceComplete(bool forceComplete);
  void SetAction(Action onComplete);
  void RunAction();

  eng::Ref<eng::Animator> m_animator;
  Action m_complteAni;
  // The pending action already ran: a later forced completion or watch must not run it again.
  bool m_actionDone = false;
  std::string m_curAniName;
  bool m_canCal = false;
};

}  // namespace Kel
