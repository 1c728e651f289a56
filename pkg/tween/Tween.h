#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "pkg/tween/Ease.h"
#include "pkg/tween/TweenEnums.h"

namespace pkg::tween {

class Sequence;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

// Something that runs over time: a value tweener or a sequence of them. Tweens are made by
// Tweens and the shortcut functions, start playing at once (after their delay) unless
// paused, and are killed when they complete unless SetAutoKill(false). A killed tween stays a
// valid handle that does nothing. The setters return the tween so calls can be chained.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. A tween's defaults come from Tweens::settings() when it is made.
  TweenPtr SetEase(Ease ease);
  // overshootOrAmplitude shapes Back (overshoot) and Elastic (amplitude); period shapes Elastic.
  TweenPtr SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
  // Progress follows the curve between its first and last key.
  TweenPtr SetEase(const eng::AnimationCurve& curve);
  TweenPtr SetEase(std::function<float(float)> ease);
  TweenPtr SetDelay(float seconds);
  // -1 loops for ever.
  TweenPtr SetLoops(int loops);
  TweenPtr SetLoops(int loops, LoopType type);
  TweenPtr SetRelative(bool relative = true);
  TweenPtr SetAutoKill(bool autoKill = true);
  TweenPtr SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  // The normal update, with or without the time scale.
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetId(std::string id);
  // What Tweens::Kill(target) matches; shortcuts set it to the object they animate.
  TweenPtr SetTarget(const void* target);
  TweenPtr SetTimeScale(float scale);
  TweenPtr SetRecyclable(bool recyclable = true);
  // Ties the tween to an object's life: it is killed (without completing) once that object
  // is destroyed. The shortcut functions link the object they animate.
  TweenPtr SetLink(eng::Object* object);

  TweenPtr OnStart(TweenCallback callback);        // when it first begins, after its delay
  TweenPtr OnPlay(TweenCallback callback);         // each time it goes from paused to playing
  TweenPtr OnPause(TweenCallback callback);
  TweenPtr OnUpdate(TweenCallback callback);       // after every change of value
  TweenPtr OnStepComplete(TweenCallback callback); // at the end of every loop
  TweenPtr OnComplete(TweenCallback callback);     // at the end of the last loop
  TweenPtr OnRewind(TweenCallback callback);       // on reaching the start playing backwards
  TweenPtr OnKill(TweenCallback callback);

  // Control.
  void Play();
  void Pause();
  void TogglePause();
  void PlayForward();
  void PlayBackwards();
  // Back to the start values and playing again (its delay too, unless told otherwise).
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind(bool includeDelay = true);
  // To the end values at once, with the completion callbacks. Nothing for endless loops.
  void Complete();
  // To a time (seconds, loops included), paused unless andPlay.
  void Goto(float time, bool andPlay = false);
  // Stops it for good; with complete, Complete() first. Refused for a tween inside a
  // sequence: the sequence is what is killed.
  void Kill(bool complete = false);

  // State.
  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_; }
  bool IsComplete() const { return complete_; }
  bool IsBackwards() const { return backwards_; }
  bool IsInitialized() const { return initialized_; }
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  int Loops() const { return loops_; }
  float Delay() const { return delay_; }
  float ElapsedDelay() const { return elapsedDelay_; }
  const std::string& id() const { return id_; }
  const void* target() const { return target_; }
  UpdateType updateType() const { return updateType_; }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }
  float timeScale() const { return timeScale_; }
  Ease ease() const { return ease_; }
  bool isRelative() const { return relative_; }
  bool isAutoKill() const { return autoKill_; }
  bool inSequence() const { return sequence_ != nullptr; }

  // Advances a free-standing tween by dt seconds (the manager calls this).
  void Advance(float dt);

 protected:
  explicit Tween(float duration);
  // Reads the start values; runs once, when the tween first begins.
  virtual void Initialize() {}
  // Shows the state at contentTime in [0, duration] (already reflected on yoyo legs) of
  // loop number `loop`. Sequences also get where they came from.
  virtual void Render(int loop, float contentTime, int fromLoop, float fromTime) = 0;
  // Progress at fraction t of one loop, through the ease.
  float Eased(float t) const;
  bool TargetDead() const { return watching_ && !watched_; }
  LoopType loopType() const { return loopType_; }
  // For values fixed before the tween begins (From): Initialize will not run.
  void MarkInitialized() { initialized_ = true; }
  // Once killed, and no pass over it is running, a tween lets go of what it would have
  // called: callbacks often hold their owner, and the owner often holds the tween.
  virtual void ReleaseCallbacks();
  float duration_;

 private:
  friend class Sequence;
  friend class TweenManager;
  // Sets the total elapsed time (loops included) and runs the callbacks it passes.
  void Seek(float fullTime);
  void LoopAt(float fullTime, int& loop, float& contentTime) const;
  float FullDuration() const;  // infinity for endless loops
  void SetPlaying(bool playing);

  // Marks a pass over the tween (a seek, a kill, a change of play state): a callback run
  // meanwhile may kill the tween, and its callbacks are let go only when the pass ends.
  class Pass {
   public:
    explicit Pass(Tween& tween) : tween_(tween) { ++tween_.passes_; }
    ~Pass() {
      if (--tween_.passes_ == 0 && !tween_.active_) tween_.ReleaseCallbacks();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    Tween& tween_;
  };

  bool active_ = true;
  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool initialized_ = false;
  bool started_ = false;
  float delay_ = 0;
  float elapsedDelay_ = 0;
  float position_ = 0;  // total elapsed time, loops included
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  float overshoot_ = 1.70158f;
  float amplitude_ = 1.0f;
  float period_ = 0.0f;
  std::shared_ptr<const eng::AnimationCurve> curve_;
  std::function<float(float)> customEase_;
  bool relative_ = false;
  bool autoKill_ = true;
  bool recyclable_ = false;
  UpdateType updateType_ = UpdateType::Normal;
  bool ignoreTimeScale_ = false;
  float timeScale_ = 1;
  std::string id_;
  const void* target_ = nullptr;
  bool watching_ = false;
  eng::Ref<eng::Object> watched_;
  Sequence* sequence_ = nullptr;
  int renderedLoop_ = 0;
  float renderedTime_ = 0;
  TweenCallback onStart_, onPlay_, onPause_, onUpdate_, onStepComplete_, onComplete_, onRewind_, onKill_;
  int passes_ = 0;
};

}  // namespace pkg::tween
