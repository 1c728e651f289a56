#pragma once
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "steps/ToyStep.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Kel {

class AniWrapper;
class FallToyCtrl;

// After the end scene, a hand ("hand_003" of "PickHand") picks the thrown soft-body toy
// ("SoftBody") up: it plays "take", and from the hand's throw event on the toy rides on
// the take point of its model ("ToyType" − 1; the last one for models beyond the list).
// The step ends 0.2 seconds (real time) after the animation completes.
class PickUpToyStep : public ToyStep {
  ENG_TYPE(PickUpToyStep, ToyStep)

 public:
  static constexpr float kEndDelaySeconds = 0.2f;

  ~PickUpToyStep() override;
  std::string Intro() const override { return "操作简介"; }

  bool following() const { return m_following; }
  // The take point the toy rides on, or null.
  eng::Transform* takePoint() const;

 protected:
  void OnBegin() override;
  void OnUpdate() override;
  void OnStepEnd() override;

 private:
  void StopListening();

  eng::Ref<eng::GameObject> m_softBody;
  eng::Ref<eng::GameObject> m_hand;
  eng::Ref<AniWrapper> m_aniWrapper;
  eng::Ref<FallToyCtrl> m_fallToyCtrl;
  int m_toyType = 0;
  bool m_following = false;
  int m_throwListener = 0;
  std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

}  // namespace Kel
