#pragma once
#include <memory>

#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "core/vibration/Feedback.h"
#include "core/vibration/Vibrate.h"

namespace Kel {

// The framework's entry for making the phone vibrate: one short vibration per `gap`
// seconds at most, and none while the player has vibration off (`isShake`).
class ShakeMgr : public SingletonMonoBehaviorAutoCreateNoDestroy<ShakeMgr> {
  ENG_TYPE(ShakeMgr, eng::Behaviour)

 public:
  float m_curTime = 0.0f;  // seconds since the last vibration that passed
  float gap = 0.01f;
  bool canShake = true;
  bool isShake = true;

  void Update() override;
  // Vibrates for time × 10000 milliseconds (0.05 gives 500); `repeat` is not used. The gap
  // starts again even when the device has no vibrator.
  void SetShake(float time, int repeat);
  void Taptic(Feedback feedback);

  Vibrate* vibrate() const { return m_vibrate.get(); }

 protected:
  void Init() override;

 private:
  std::unique_ptr<Vibrate> m_vibrate;
};

}  // namespace Kel
