/*
 * Turns changes in enabled state and hierarchy activity into Awake, OnEnable, OnDisable and
 * OnDestroy calls. Activate may be called repeatedly: awoken_ limits Awake to one run, and
 * enabledCalled_ pairs each OnDisable with an earlier OnEnable. Routines belong to the behaviour
 * and stop when it is disabled, deactivated or destroyed.
 */
#include "engine/scene/Behaviour.h"

#include "engine/console/Console.h"
#include "engine/time/Engine.h"

namespace eng {

ENG_REGISTER(Behaviour) {}

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() {
  // Freed without being destroyed (its owner dropped a tree it had taken in): the update
  // list must not keep the pointer.
  if (slot_ >= 0 && Engine::HasCurrent()) Engine::Current().UnregisterBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && alive() && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Under an inactive object only the flag changes; a later Activate reads it.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  if (enabled) {
    Activate();
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
    if (Engine::HasCurrent()) Engine::Current().routines().StopAll(this);
  }
}

void Behaviour::Activate() {
  if (!alive()) return;
  if (!awoken_) {
    awoken_ = true;
    if (Engine::HasCurrent()) Engine::Current().RegisterBehaviour(this);
    Awake();
    // Awake may have destroyed this behaviour or deactivated its object, and then OnEnable must
    // not follow.
    if (!alive() || !gameObject()->activeInHierarchy()) return;
  }
  // If Awake calls SetEnabled(false), enabledCalled_ is still false, so neither OnDisable nor
  // OnEnable runs.
  if (!enabled_ || enabledCalled_) return;
  enabledCalled_ = true;
  OnEnable();
  // startQueued_ keeps a disable and re-enable before the start from queuing it twice.
  if (!started_ && !startQueued_ && alive() && Engine::HasCurrent()) {
    startQueued_ = true;
    Engine::Current().QueueStart(this);
  }
}

void Behaviour::Deactivate() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  OnDisable();
  if (Engine::HasCurrent()) Engine::Current().routines().StopAll(this);
}

void Behaviour::DestroyNow() {
  if (!alive()) return;
  Deactivate();
  if (awoken_) OnDestroy();
  if (Engine::HasCurrent()) {
    // Catches routines started from OnDisable or OnDestroy, after Deactivate's own stop.
    Engine::Current().routines().StopAll(this);
    Engine::Current().UnregisterBehaviour(this);
  }
  Component::DestroyNow();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!Engine::HasCurrent()) return {};
  if (!isActiveAndEnabled()) {
    Console::Error("cannot start a routine on inactive behaviour " + name());
    return {};
  }
  return Engine::Current().routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  if (Engine::HasCurrent()) Engine::Current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
  if (Engine::HasCurrent()) Engine::Current().routines().StopAll(this);
}

}  // namespace eng
