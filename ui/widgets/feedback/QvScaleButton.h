#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "pkg/tween/Tween.h"

namespace Kel {

// Scales its object as the pointer hovers and presses; a release bounces it past its own
// scale (upScale over upTime) and back (over finalTime).
class QvScaleButton : public eng::Behaviour,
                      public eng::IPointerEnterHandler,
                      public eng::IPointerExitHandler,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler {
  ENG_TYPE(QvScaleButton, eng::Behaviour)

 public:
  float hoverScale = 1;
  float pressScale = 0.9f;
  float upScale = 1.05f;
  float upTime = 0.1f;
  float finalTime = 0.05f;
  eng::Vector3 m_selfScale = eng::Vector3::one();
  pkg::tween::TweenPtr tween;  // the first leg of the bounce

  void Start() override;
  void OnDestroy() override;
  void OnPointerEnter(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;

 private:
  pkg::tween::TweenPtr m_finalTween;  // the second leg, killed with the first
};

}  // namespace Kel
