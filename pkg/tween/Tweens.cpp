/*
 * Makes tweens and hands them to the current engine's manager, and runs bulk operations over the
 * manager's active ones. A factory registers the tween first and applies its own settings after,
 * since registering writes the defaults over them. The bulk calls walk the snapshot from Active(),
 * which leaves out tweens inside a sequence: those are reached only through their sequence.
 */
#include "pkg/tween/Tweens.h"

namespace pkg::tween {
namespace {

template <class Fn>
int ForTarget(const void* target, Fn fn) {
  // The snapshot lets fn kill or create tweens while the loop runs. IsActive is asked again
  // because a callback run for one tween may have killed a later one. A null target matches the
  // tweens that were never given one.
  int count = 0;
  for (const TweenPtr& t : TweenManager::Current().Active())
    if (t->target() == target && t->IsActive()) {
      fn(*t);
      ++count;
    }
  return count;
}

}  // namespace

TweenSettings& Tweens::settings() { return TweenManager::Current().settings; }

void Tweens::Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour) {
  TweenSettings& s = settings();
  s.defaultRecyclable = recycleAllByDefault;
  s.useSafeMode = useSafeMode;
  s.logBehaviour = logBehaviour;
}

void Tweens::SetDefaultUpdateType(UpdateType type, bool ignoreTimeScale) {
  settings().defaultUpdateType = type;
  settings().defaultTimeScaleIndependent = ignoreTimeScale;
}

// Resets the time scale and log behaviour along with the defaults; tweens already made keep the
// defaults they were given.
void Tweens::ResetSettings() { settings() = TweenSettings{}; }
float Tweens::timeScale() { return settings().timeScale; }
// Read by the manager in each pass, so it also changes the speed of tweens already running.
void Tweens::SetTimeScale(float scale) { settings().timeScale = scale; }

std::shared_ptr<Tweener<float>> Tweens::To(std::function<void(float)> onUpdate, float from, float to, float duration) {
  // Getter and setter share this float, which lives as long as they do. From 2 to 10, the tween
  // reads 2 as its start, and at an eased progress of 0.25 stores 4 and hands it to onUpdate.
  auto value = std::make_shared<float>(from);
  auto tween = To<float>([value] { return *value; },
                         [value, onUpdate = std::move(onUpdate)](const float& v) {
                           *value = v;
                           // Calling an empty std::function would throw.
                           if (onUpdate) onUpdate(v);
                         },
                         to, duration);
  return tween;
}

std::shared_ptr<RotationTweener> Tweens::ToRotation(RotationTweener::Getter getter, RotationTweener::Setter setter,
                                                    const eng::Vector3& endEuler, float duration, RotateMode mode) {
  auto tween = std::make_shared<RotationTweener>(std::move(getter), std::move(setter), endEuler, duration, mode);
  TweenManager::Current().Register(tween);
  return tween;
}

TweenPtr Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  // The value goes from 0 to 0 in no time, so the delay does all the waiting and completion makes
  // the call. No target is set, so Kill by target finds it only if the caller sets one.
  auto tween = To<float>([] { return 0.0f; }, [](const float&) {}, 0.0f, 0.0f);
  tween->SetDelay(delay);
  tween->SetEase(Ease::Linear);
  // Real time is only truly followed in the frame: physics steps stop when the game is paused.
  if (ignoreTimeScale) tween->SetUpdate(UpdateType::Normal, true);
  tween->OnComplete(std::move(callback));
  return tween;
}

SequencePtr Tweens::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  TweenManager::Current().Register(sequence);
  return sequence;
}

int Tweens::Kill(const void* target, bool complete) {
  return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::KillById(const std::string& id, bool complete) {
  int count = 0;
  for (const TweenPtr& t : TweenManager::Current().Active())
    if (t->id() == id && t->IsActive()) {
      t->Kill(complete);
      ++count;
    }
  return count;
}

int Tweens::KillAll(bool complete) {
  int count = 0;
  // Tweens made by callbacks during the loop are not in the snapshot and survive.
  for (const TweenPtr& t : TweenManager::Current().Active())
    if (t->IsActive()) {
      t->Kill(complete);
      ++count;
    }
  return count;
}

int Tweens::Complete(const void* target) {
  // An endless tween is counted too, though Complete does nothing to it.
  return ForTarget(target, [](Tween& t) { t.Complete(); });
}
int Tweens::Pause(const void* target) {
  return ForTarget(target, [](Tween& t) { t.Pause(); });
}
int Tweens::Play(const void* target) {
  return ForTarget(target, [](Tween& t) { t.Play(); });
}
int Tweens::Restart(const void* target) {
  return ForTarget(target, [](Tween& t) { t.Restart(); });
}

bool Tweens::IsTweening(const void* target, bool alsoCheckIfIsPlaying) {
  for (const TweenPtr& t : TweenManager::Current().Active())
    if (t->target() == target && t->IsActive() && (!alsoCheckIfIsPlaying || t->IsPlaying())) return true;
  return false;
}

std::vector<TweenPtr> Tweens::TweensOfTarget(const void* target) {
  std::vector<TweenPtr> out;
  for (const TweenPtr& t : TweenManager::Current().Active())
    if (t->target() == target) out.push_back(t);
  return out;
}

// A sequence counts as one, however many tweens it holds.
int Tweens::TotalActiveTweens() { return static_cast<int>(TweenManager::Current().Active().size()); }

int Tweens::TotalPlayingTweens() {
  int count = 0;
  for (const TweenPtr& t : TweenManager::Current().Active()) count += t->IsPlaying();
  return count;
}

void Tweens::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
  // Both times are passed on; each tween's ignoresTimeScale() picks the one it uses.
  TweenManager::Current().Update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

}  // namespace pkg::tween
