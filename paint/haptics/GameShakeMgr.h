#pragma once
#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"

namespace Kel {

// The one way the game makes the phone vibrate: seven preset patterns of the haptics
// service by kind, at most one per HapticInterval unless forced. Made on first use; it
// survives scene loads.
//   kind  0 success, 1 failure, 2 selection, 3 warning, 4 light, 5 medium, 6 heavy impact;
//         any other kind plays nothing and does not hold back the next call.
class GameShakeMgr : public SingletonMonoBehaviorAutoCreateNoDestroy<GameShakeMgr> {
  ENG_TYPE(GameShakeMgr, eng::Behaviour)

 public:
  void Shake(int kind, bool force = false) { TriggerHaptics(kind, force); }
  void TriggerHaptics(int kind, bool force);
  // The haptics service's global switch.
  void ToggleHaptics(bool isOn);

  float HapticInterval() const { return _hapticInterval; }
  // Never below 0.05 seconds.
  void SetHapticInterval(float value);
  float hapticTimer() const { return _hapticTimer; }

  void Update() override;

 private:
  float _hapticInterval = 0.1f;
  float _hapticTimer = 0;
};

}  // namespace Kel
