#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace eng {

AnimationSystem::AnimationSystem() {
  Engine& engine = Engine::Current();
  engine.AddHook(FramePhase::Animate, [this] { Tick(false); });
  engine.AddHook(FramePhase::FixedStep, [this] { Tick(true); });
}

AnimationSystem& AnimationSystem::Current() { return Engine::Current().Service<AnimationSystem>(); }

AnimationSystem* AnimationSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindService<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* animator) {
  for (const auto& a : animators_)
    if (a.raw() == animator) return;
  animators_.emplace_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
  std::erase_if(animators_, [animator](const Ref<Animator>& a) { return a.raw() == animator || !a; });
}

void AnimationSystem::Tick(bool physicsStep) {
  // A copy, as events may enable or disable animators; made in storage kept from tick to
  // tick (taken for the tick, so that a tick inside a tick makes its own).
  std::vector<Ref<Animator>> animators;
  animators.swap(tickCopy_);
  animators.assign(animators_.begin(), animators_.end());
  for (const auto& ref : animators) {
    Animator* a = ref.get();
    if (!a || !a->isActiveAndEnabled()) continue;
    const bool physics = a->updateMode() == Animator::UpdateMode::AnimatePhysics;
    if (physics != physicsStep) continue;
    if (physics)
      a->Update(Time::fixedDeltaTime());
    else
      a->Update(a->updateMode() == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  animators.clear();
  if (animators.capacity() > tickCopy_.capacity()) tickCopy_.swap(animators);
}

}  // namespace eng
