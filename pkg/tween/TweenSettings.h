#pragma once
#include "pkg/tween/Ease.h"
#include "pkg/tween/EaseFunctions.h"
#include "pkg/tween/TweenEnums.h"

namespace pkg::tween {

// The package's global options, one set per engine; new tweens take their defaults here.
struct TweenSettings {
  Ease defaultEaseType = Ease::OutQuad;
  float defaultEaseOvershootOrAmplitude = EaseFunctions::kDefaultOvershoot;
  float defaultEasePeriod = 0.0f;
  bool defaultAutoKill = true;
  LoopType defaultLoopType = LoopType::Restart;
  UpdateType defaultUpdateType = UpdateType::Normal;
  bool defaultTimeScaleIndependent = false;
  // Kept for the start-up's settings; tweens are never reused, so a killed one stays inert.
  bool defaultRecyclable = false;
  // Tweens always stop quietly when what they animate is destroyed; this only chooses
  // whether that is logged (with Verbose).
  bool useSafeMode = true;
  LogBehaviour logBehaviour = LogBehaviour::Default;
  float timeScale = 1.0f;  // on top of the engine's time scale
};

}  // namespace pkg::tween
