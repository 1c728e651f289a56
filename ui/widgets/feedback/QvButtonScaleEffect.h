#pragma once
#include "engine/scene/Behaviour.h"
#include "pkg/tween/Tween.h"

namespace Kel {

// Pulses its object from creation on: up to toScale and back to commonScale, `time`
// seconds each way, for ever.
class QvButtonScaleEffect : public eng::Behaviour {
  ENG_TYPE(QvButtonScaleEffect, eng::Behaviour)

 public:
  float commonScale = 1;
  float toScale = 1.1f;
  float time = 0.8f;
  pkg::tween::TweenPtr tweenBig;
  pkg::tween::TweenPtr tweenCommon;

  void Awake() override;
  void OnDestroy() override;

  void ToBig();
  void ToCommon();
};

}  // namespace Kel
