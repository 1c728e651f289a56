#pragma once
#include "core/timer/QvTimer.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// Once, delay seconds after creation, slides its object to the local position (x, y, z)
// over time seconds.
class QvButtonMoveEffect : public eng::Behaviour {
  ENG_TYPE(QvButtonMoveEffect, eng::Behaviour)

 public:
  float x = 0;
  float y = 0;
  float z = 0;
  float time = 2;
  float delay = 1;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Move();
  QvTimer::Handle m_handler;  // so the pending slide goes with the object
};

}  // namespace Kel
