#pragma once
#include <vector>

#include "core/timer/QvTimer.h"
#include "engine/scene/Behaviour.h"
#include "pkg/tween/Tween.h"

namespace Kel {

// Wiggles its object from creation on: a series of five swings to (x, y, z) and back and
// to the opposite side and back, each leg `time` seconds, then a pause of `delay` seconds
// counted from the start of the last leg, for ever.
class QvButtonRotateEffect : public eng::Behaviour {
  ENG_TYPE(QvButtonRotateEffect, eng::Behaviour)

 public:
  float x = 0;
  float y = 0;
  float z = 2;
  float time = 0.13f;
  float delay = 3;
  bool bl = true;  // the next swing goes to the minus side
  int nums = 0;    // minus swings in this series
  std::vector<pkg::tween::TweenPtr> m_tweenList;
  QvTimer::Handle m_handler;

  void Awake() override;
  void OnDestroy() override;

  void ToJust();
  void ToCommon();
  void ToMinus();

 private:
  void Leg(const eng::Vector3& euler, void (QvButtonRotateEffect::*next)());
  bool m_dying = false;  // completing the tweens on destroy must not start the next leg
};

}  // namespace Kel
