#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pkg/tween/RotationTweener.h"
#include "pkg/tween/Sequence.h"
#include "pkg/tween/TweenManager.h"
#include "pkg/tween/TweenSettings.h"
#include "pkg/tween/Tweener.h"

namespace pkg::tween {

// The package's entry: makes tweens, sequences and delayed calls, finds and kills them, and
// holds the settings. Everything acts on the current engine's tweens.
class Tweens {
 public:
  static TweenSettings& settings();
  // The start-up's set-up: recycling, safe mode and what is logged.
  static void Init(bool recycleAllByDefault = false, bool useSafeMode = true,
                   LogBehaviour logBehaviour = LogBehaviour::ErrorsOnly);
  static void SetDefaultUpdateType(UpdateType type, bool ignoreTimeScale = false);
  static void ResetSettings();
  static float timeScale();
  static void SetTimeScale(float scale);

  // A tween of any value through a getter and a setter.
  template <class T>
  static std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                                        const T& endValue, float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    TweenManager::Current().Register(tween);
    return tween;
  }
  // A value of its own from `from` to `to`, handed to onUpdate at every step.
  static std::shared_ptr<Tweener<float>> To(std::function<void(float)> onUpdate, float from, float to, float duration);
  static std::shared_ptr<RotationTweener> ToRotation(RotationTweener::Getter getter, RotationTweener::Setter setter,
                                                     const eng::Vector3& endEuler, float duration,
                                                     RotateMode mode = RotateMode::Fast);
  // Calls back after delay seconds (real seconds unless told otherwise).
  static TweenPtr DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
  static SequencePtr NewSequence();

  // By target, by id, or all; answer how many tweens were affected.
  static int Kill(const void* target, bool complete = false);
  static int KillById(const std::string& id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const void* target);
  static int Pause(const void* target);
  static int Play(const void* target);
  static int Restart(const void* target);
  static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
  static std::vector<TweenPtr> TweensOfTarget(const void* target);
  static int TotalActiveTweens();
  static int TotalPlayingTweens();

  // Advances the tweens set to UpdateType::Manual.
  static void ManualUpdate(float deltaTime, float unscaledDeltaTime);
};

}  // namespace pkg::tween
