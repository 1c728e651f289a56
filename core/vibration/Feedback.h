#pragma once

namespace Kel {

// The haptic presets that ShakeMgr::Taptic maps onto the haptic service.
enum class Feedback {
  NotificationSuccess = 0,
  NotificationWarning = 1,
  NorificationError = 2,
  ImpactLight = 3,
  ImpactMedium = 4,
  ImpactHeavy = 5,
  Selection = 6,
};

}  // namespace Kel
