/*
 * Keeps the list of running tweens and advances them from three frame hooks, each passing its own
 * UpdateType, so a tween moves at one place in the frame. Manual tweens have no hook and wait for
 * a direct call to Update. Killed tweens and those taken into a sequence are skipped at once, but
 * stay listed until Compact runs after a pass.
 */
#include "pkg/tween/TweenManager.h"

#include <algorithm>

#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "pkg/tween/Sequence.h"

namespace pkg::tween {

TweenManager::TweenManager() {
  eng::Engine& engine = eng::Engine::Current();
  engine.AddHook(eng::FramePhase::Update, [this] {
    Update(UpdateType::Normal, eng::Time::deltaTime(), eng::Time::unscaledDeltaTime());
  });
  engine.AddHook(eng::FramePhase::LateUpdate, [this] {
    Update(UpdateType::Late, eng::Time::deltaTime(), eng::Time::unscaledDeltaTime());
  });
  engine.AddHook(eng::FramePhase::FixedStep, [this] {
    // Fixed steps follow the game clock; a tween that ignores the time scale takes the real
    // time one step stands for.
    const float step = eng::Time::fixedDeltaTime();
    const float scale = eng::Time::timeScale();
    // With a step of 0.02 and a scale of 0.5, one step stands for 0.04 real seconds. A scale of 0
    // cannot be divided by, so the plain step is passed.
    Update(UpdateType::Fixed, step, scale > 0 ? step / scale : step);
  });
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return eng::Engine::Current().Service<TweenManager>(); }

TweenManager* TweenManager::Find() {
  return eng::Engine::HasCurrent() ? eng::Engine::Current().FindService<TweenManager>() : nullptr;
}

void TweenManager::Register(const TweenPtr& tween) {
  // Overwrites these fields, so it must run before the caller's own setters. A sequence starts
  // with Linear whatever the default ease is.
  Tween& t = *tween;
  t.ease_ = dynamic_cast<Sequence*>(&t) ? Ease::Linear : settings.defaultEaseType;
  t.overshoot_ = settings.defaultEaseOvershootOrAmplitude;
  t.period_ = settings.defaultEasePeriod;
  t.autoKill_ = settings.defaultAutoKill;
  t.loopType_ = settings.defaultLoopType;
  t.updateType_ = settings.defaultUpdateType;
  t.ignoreTimeScale_ = settings.defaultTimeScaleIndependent;
  t.recyclable_ = settings.defaultRecyclable;
  tweens_.push_back(tween);
}

void TweenManager::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
  ++depth_;
  // Tweens made during the pass (in callbacks) wait for the next one.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copied pointer keeps the tween alive through its callbacks, even if one registers a
    // tween and the vector reallocates.
    const TweenPtr tween = tweens_[i];
    if (!tween->IsActive() || tween->inSequence() || tween->updateType() != type) continue;
    const float dt = (tween->ignoresTimeScale() ? unscaledDelta : scaledDelta) * settings.timeScale;
    tween->Advance(dt);
  }
  --depth_;
  // Only the outermost pass may shrink the list: a nested one would pull entries from under the
  // outer loop, whose count is fixed.
  if (depth_ == 0 && dirty_) Compact();
}

void TweenManager::Compact() {
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->inSequence(); });
  dirty_ = false;
}

std::vector<TweenPtr> TweenManager::Active() const {
  std::vector<TweenPtr> out;
  for (const auto& t : tweens_)
    if (t->IsActive() && !t->inSequence()) out.push_back(t);
  return out;
}

}  // namespace pkg::tween
