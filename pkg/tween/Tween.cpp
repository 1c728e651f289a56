/*
 * Holds the timing, looping and state shared by all kinds of tween. Advance adds frame time after
 * the delay and passes the new position to Seek, which reads the start value on first use, has the
 * subclass Render the loop and content time, and then fires callbacks. Complete, Goto and Rewind
 * go through Seek too, while Restart renders time 0 itself. A callback may kill or restart the
 * tween, so state is set before a callback runs and checked again after it.
 */
#include "pkg/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pkg/tween/EaseFunctions.h"
#include "pkg/tween/TweenManager.h"
#include "pkg/tween/Tweens.h"
#include "engine/console/Console.h"

namespace pkg::tween {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

// Eased looks at the curve and the custom function before ease_, so both must be cleared for a
// named ease to count.
TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  curve_.reset();
  customEase_ = nullptr;
  return shared_from_this();
}

// One number serves two settings: the elastic eases take it as amplitude, the others as overshoot.
TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  SetEase(ease);
  if (ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic)
    amplitude_ = overshootOrAmplitude;
  else
    overshoot_ = overshootOrAmplitude;
  period_ = period;
  return shared_from_this();
}

TweenPtr Tween::SetEase(const eng::AnimationCurve& curve) {
  ease_ = Ease::Custom;
  curve_ = std::make_shared<const eng::AnimationCurve>(curve);
  customEase_ = nullptr;
  return shared_from_this();
}

TweenPtr Tween::SetEase(std::function<float(float)> ease) {
  ease_ = Ease::Custom;
  curve_.reset();
  customEase_ = std::move(ease);
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops) {
  // Any negative count means endless, and 0 is raised to 1.
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  if (sequence_ && loops_ < 0) loops_ = 1;  // a nested tween cannot run for ever
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  loopType_ = type;
  return SetLoops(loops);
}

TweenPtr Tween::SetRelative(bool relative) {
  relative_ = relative;
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  updateType_ = type;
  ignoreTimeScale_ = ignoreTimeScale;
  return shared_from_this();
}

// Also puts the update type back to Normal, undoing an earlier choice.
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) { return SetUpdate(UpdateType::Normal, ignoreTimeScale); }

TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* target) {
  target_ = target;
  return shared_from_this();
}

TweenPtr Tween::SetTimeScale(float scale) {
  timeScale_ = scale;
  return shared_from_this();
}

TweenPtr Tween::SetRecyclable(bool recyclable) {
  recyclable_ = recyclable;
  return shared_from_this();
}

TweenPtr Tween::SetLink(eng::Object* object) {
  // Tells a tween that was never linked from one whose object is gone; an empty Ref alone looks
  // the same in both cases. Passing null removes the link.
  watching_ = object != nullptr;
  watched_ = eng::Ref<eng::Object>(object);
  return shared_from_this();
}

// Each setter replaces the callback set before; they do not add up.
#define TWEEN_CALLBACK_SETTER(Name, member) \
  TweenPtr Tween::Name(TweenCallback callback) { \
    member = std::move(callback);              \
    return shared_from_this();                 \
  }
TWEEN_CALLBACK_SETTER(OnStart, onStart_)
TWEEN_CALLBACK_SETTER(OnPlay, onPlay_)
TWEEN_CALLBACK_SETTER(OnPause, onPause_)
TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate_)
TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete_)
TWEEN_CALLBACK_SETTER(OnComplete, onComplete_)
TWEEN_CALLBACK_SETTER(OnRewind, onRewind_)
TWEEN_CALLBACK_SETTER(OnKill, onKill_)
#undef TWEEN_CALLBACK_SETTER

float Tween::Eased(float t) const {
  if (curve_) {
    const auto& keys = curve_->keys();
    if (keys.empty()) return t;
    const float first = keys.front().time, last = keys.back().time;
    // The curve's own time span is stretched over 0..1: with keys from 2 to 4, t = 0.5 reads it at
    // 3.
    return curve_->Evaluate(first + (last - first) * t);
  }
  if (customEase_) return customEase_(t);
  return EaseFunctions::Evaluate(ease_, t, overshoot_, amplitude_, period_);
}

float Tween::FullDuration() const {
  // Infinity keeps an endless tween from ever reaching its end in Seek and LoopAt.
  if (loops_ < 0) return duration_ > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
  return duration_ * loops_;
}

float Tween::Duration(bool includeLoops) const { return includeLoops ? FullDuration() : duration_; }

float Tween::Elapsed(bool includeLoops) const {
  if (includeLoops || duration_ <= 0) return position_;
  int loop;
  float t;
  // Going through LoopAt makes a finished tween report a full loop, not 0: with duration 2 and 3
  // loops, position 6 is in loop 2, which gives 6 - 4 = 2.
  LoopAt(position_, loop, t);
  return position_ - loop * duration_;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  const float d = includeLoops ? FullDuration() : duration_;
  if (std::isinf(d)) return Elapsed(false) / duration_;  // endless: the share of the current loop
  if (!(d > 0)) return complete_ ? 1.0f : 0.0f;
  return Elapsed(includeLoops) / d;
}

int Tween::CompletedLoops() const {
  if (complete_) return loops_;
  if (duration_ <= 0) return 0;
  return static_cast<int>(std::floor(position_ / duration_));
}

// Splits a position over all loops into a loop index and the time within it. With duration 2 under
// Yoyo, 2.5 is loop 1 at 0.5, which runs backwards and so gives 1.5.
void Tween::LoopAt(float full, int& loop, float& contentTime) const {
  if (duration_ <= 0) {
    loop = std::max(loops_, 1) - 1;
    contentTime = 0;
    return;
  }
  float pos;
  if (full >= FullDuration()) {
    // The very end belongs to the last loop at its full length, not to the start of one more.
    loop = loops_ - 1;
    pos = duration_;
  } else {
    loop = static_cast<int>(std::floor(full / duration_));
    pos = full - loop * duration_;
  }
  contentTime = loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - pos : pos;
}

void Tween::Seek(float full) {
  if (!active_) return;
  const TweenPtr keep = shared_from_this();  // a callback may drop the last outside handle
  const Pass pass(*this);
  // Checked before Initialize and Render, so neither touches an object that is gone.
  if (TargetDead()) {
    Kill(false);
    return;
  }
  // The start value is read here, after any delay, not when the tween is made.
  if (!initialized_) {
    initialized_ = true;
    Initialize();
  }
  const float end = FullDuration();
  full = std::clamp(full, 0.0f, end);
  if (end - full < 1e-5f) full = end;  // frame times summed in floats fall a hair short
  const float from = position_;
  // Seeking to 0 renders but does not count as a start, unless the tween has no length.
  if (!started_ && (full > 0 || end <= 0)) {
    started_ = true;
    if (onStart_) onStart_();
    if (!active_) return;
  }
  int loop;
  float contentTime;
  LoopAt(full, loop, contentTime);
  // The previous loop and time go along so that a Sequence can play through what lies between.
  Render(loop, contentTime, renderedLoop_, renderedTime_);
  renderedLoop_ = loop;
  renderedTime_ = contentTime;
  position_ = full;
  if (onUpdate_) onUpdate_();
  if (!active_) return;

  const bool reachedEnd = full >= end;
  if (full > from || (reachedEnd && !complete_)) {
    // One call for each loop finished in this step: with duration 1, going from 0.5 to 2.3 makes
    // two. Moving backwards makes none.
    int loopsBefore = duration_ > 0 ? static_cast<int>(std::floor(from / duration_)) : 0;
    int loopsNow = reachedEnd ? std::max(loops_, 1) : static_cast<int>(std::floor(full / duration_));
    if (complete_) loopsBefore = loopsNow;
    for (int i = loopsBefore; i < loopsNow; ++i) {
      if (onStepComplete_) onStepComplete_();
      if (!active_) return;
    }
  }
  if (reachedEnd) {
    if (!complete_) {
      complete_ = true;
      playing_ = false;
      if (onComplete_) onComplete_();
      if (!active_) return;
      // complete_ is tested again because onComplete_ may have restarted the tween, which must
      // then live on. Nested tweens stay alive so that their sequence can rewind them.
      if (autoKill_ && !sequence_ && complete_) Kill(false);
    }
    return;
  }
  // Leaving the end lets the tween complete again later.
  complete_ = false;
  if (full <= 0 && from > 0) {
    if (!sequence_) playing_ = false;
    if (onRewind_) onRewind_();
  }
}

void Tween::Advance(float dt) {
  if (!active_ || !playing_ || sequence_) return;
  // Scaled before the delay is counted, so the time scale applies to the delay too.
  dt *= timeScale_;
  if (!backwards_ && elapsedDelay_ < delay_) {
    elapsedDelay_ += dt;
    if (elapsedDelay_ < delay_) return;
    // Time beyond the delay is not lost: with a delay of 1, 0.9 waited and a step of 0.3, the
    // tween starts at 0.2.
    dt = elapsedDelay_ - delay_;
    elapsedDelay_ = delay_;
  }
  Seek(backwards_ ? position_ - dt : position_ + dt);
}

// Does nothing if the state is unchanged, so onPlay_ and onPause_ fire only on a real change.
void Tween::SetPlaying(bool playing) {
  if (!active_ || playing_ == playing) return;
  const TweenPtr keep = shared_from_this();
  const Pass pass(*this);
  playing_ = playing;
  if (playing && onPlay_) onPlay_();
  if (!playing && onPause_) onPause_();
}

void Tween::Play() {
  if (complete_ && !backwards_) return;
  SetPlaying(true);
}

void Tween::Pause() { SetPlaying(false); }

void Tween::TogglePause() { SetPlaying(!playing_); }

void Tween::PlayForward() {
  backwards_ = false;
  if (!complete_) SetPlaying(true);
}

void Tween::PlayBackwards() {
  backwards_ = true;
  // At position 0 there is nothing to play back, but the direction is still set.
  if (position_ > 0) SetPlaying(true);
}

void Tween::Restart(bool includeDelay) {
  if (!active_) return;
  backwards_ = false;
  complete_ = false;
  elapsedDelay_ = includeDelay ? 0 : delay_;
  if (initialized_) {
    int loop;
    float t;
    LoopAt(0, loop, t);
    // Rendered directly, as Seek would fire onUpdate_ and onRewind_ and stop the tween. The start
    // value read earlier is kept.
    Render(loop, t, renderedLoop_, renderedTime_);
    renderedLoop_ = loop;
    renderedTime_ = t;
  }
  position_ = 0;
  SetPlaying(true);
}

void Tween::Rewind(bool includeDelay) {
  if (!active_) return;
  elapsedDelay_ = includeDelay ? 0 : delay_;
  complete_ = false;
  SetPlaying(false);
  if (initialized_ && position_ > 0) Seek(0);
  position_ = 0;
}

void Tween::Complete() {
  // An endless tween has no end to jump to.
  if (!active_ || loops_ < 0 || complete_) return;
  elapsedDelay_ = delay_;
  Seek(FullDuration());
}

void Tween::Goto(float time, bool andPlay) {
  if (!active_) return;
  elapsedDelay_ = delay_;
  Seek(time);
  // Seek may have finished or killed the tween, so playing depends on the state it left.
  if (active_) SetPlaying(andPlay && !complete_);
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  // A nested tween lives and dies with its sequence (kill by target skips it too): killed
  // alone, the sequence would run on without it, and completing it would leave the rest
  // of the sequence half-way.
  if (sequence_) {
    if (Tweens::settings().logBehaviour != LogBehaviour::ErrorsOnly)
      eng::Console::Warning("a tween inside a sequence cannot be killed on its own; kill its sequence");
    return;
  }
  const TweenPtr keep = shared_from_this();
  const Pass pass(*this);
  if (complete) Complete();
  // Completing may already have killed the tween through auto-kill; without this check onKill_
  // would run twice.
  if (!active_) return;
  // Cleared before onKill_ runs, so a Kill from inside that callback returns at once.
  active_ = false;
  playing_ = false;
  if (onKill_) onKill_();
  if (!sequence_) {
    if (TweenManager* manager = TweenManager::Find()) manager->NoteKilled();
  }
}

void Tween::ReleaseCallbacks() {
  // Moved out first: a callback's captures may, as they go, reach back into this tween.
  TweenCallback released[] = {std::exchange(onStart_, nullptr),        std::exchange(onPlay_, nullptr),
                              std::exchange(onPause_, nullptr),        std::exchange(onUpdate_, nullptr),
                              std::exchange(onStepComplete_, nullptr), std::exchange(onComplete_, nullptr),
                              std::exchange(onRewind_, nullptr),       std::exchange(onKill_, nullptr)};
  (void)released;
}

}  // namespace pkg::tween
