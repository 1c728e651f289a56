/*
 * Plays the hand's "take" animation and makes the soft body follow the hand from the moment
 * ThrowEvent fires. OnBegin looks everything up from the flowchart's parameters, the event
 * switches m_following on, and OnUpdate copies the take point's pose to the body. The step ends a
 * fixed delay after the animation's callback.
 */
#include "steps/ravage/PickUpToyStep.h"

#include <string>

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "paint/toys/FallToyCtrl.h"
#include "pkg/tween/Tweens.h"
#include "stepflow/StepFlowchart.h"
#include "toolkit/anim/AniWrapper.h"

namespace Kel {

ENG_REGISTER(PickUpToyStep) {}

// The ThrowEvent listener captures this, so it must be removed even if the step is destroyed
// without ending.
PickUpToyStep::~PickUpToyStep() { StopListening(); }

eng::Transform* PickUpToyStep::takePoint() const {
  FallToyCtrl* hand = m_fallToyCtrl.get();
  if (!hand || hand->TakePoints.empty() || m_toyType < 1) return nullptr;
  // Types count from 1 and types beyond the list share the last point: with 3 points, type 1 gives
  // index 0 and type 5 gives index 2. The check for types below 1 keeps the unsigned subtraction
  // from wrapping.
  const size_t index = std::min(size_t(m_toyType - 1), hand->TakePoints.size() - 1);
  return hand->TakePoints[index].get();
}

void PickUpToyStep::OnBegin() {
  StepFlowchart* flowchart = Flowchart();
  m_softBody = eng::Ref<eng::GameObject>(flowchart->GetGameObjectParameter("SoftBody"));
  eng::GameObject* pickHand = flowchart->GetGameObjectParameter("PickHand");
  eng::Transform* hand = pickHand ? pickHand->transform()->Find("hand_003") : nullptr;
  m_hand = eng::Ref<eng::GameObject>(hand ? hand->gameObject() : nullptr);
  m_aniWrapper = eng::Ref<AniWrapper>(hand ? hand->gameObject()->GetComponent<AniWrapper>() : nullptr);
  m_fallToyCtrl = eng::Ref<FallToyCtrl>(hand ? hand->gameObject()->GetComponent<FallToyCtrl>() : nullptr);
  m_toyType = flowchart->GetIntegerParameter("ToyType");
  m_following = false;
  if (m_toyType < 1) Log::Error("PickUpToyStep: the toy model " + std::to_string(m_toyType) + " has no take point; the toy stays where it is");
  if (m_fallToyCtrl)
    m_throwListener = m_fallToyCtrl->ThrowEvent.AddListener([this](float) { m_following = takePoint() != nullptr; });
  if (m_hand) m_hand->SetActive(true);
  // Without the wrapper no animation callback would ever come to end the step, so it ends here.
  if (!m_aniWrapper) {
    Log::Error("PickUpToyStep: \"PickHand\" has no hand_003 with an animation wrapper");
    End(false);
    return;
  }
  std::weak_ptr<int> life = m_life;
  m_aniWrapper->Play("take", [this, life] {
    // The step may be gone when this runs, so life is tested before any member is touched.
    if (life.expired()) return;
    pkg::tween::Tweens::DelayedCall(
        kEndDelaySeconds,
        [this, life] {
          // The step may also have been ended during the delay; then it must not be ended again.
          if (life.expired() || !IsBegan() || IsCompleted()) return;
          m_following = false;
          End(false);
        },
        true);
  });
}

void PickUpToyStep::OnUpdate() {
  if (!m_following || !m_softBody) return;
  if (eng::Transform* point = takePoint())
    m_softBody->transform()->SetPositionAndRotation(point->position(), point->rotation());
}

void PickUpToyStep::StopListening() {
  if (m_throwListener && m_fallToyCtrl) m_fallToyCtrl->ThrowEvent.RemoveListener(m_throwListener);
  m_throwListener = 0;
}

void PickUpToyStep::OnStepEnd() {
  m_following = false;
  StopListening();
}

}  // namespace Kel
