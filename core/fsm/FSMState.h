#pragma once
#include "core/log/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {

// The base of a state of an FSMMachine. Concrete states override StateID; overrides of
// Enter, Execute and Exit call these so that curTime() tells how long the state has run.
template <class EntityType, class TransitionId>
class FSMState {
 public:
  virtual ~FSMState() = default;

  // Every concrete state answers its id; the base reports the omission.
  virtual TransitionId StateID() const {
    Log::Error("State ID not spicified in child class");
    missingStateID_ = true;
    return TransitionId{};
  }
  virtual void Enter() { _curTime = 0; }
  virtual void Execute() {
    if (eng::Engine::HasCurrent()) _curTime += eng::Time::deltaTime();
  }
  virtual void Exit() { _curTime = 0; }

  void RegisterState(EntityType owner) { entity = owner; }
  float curTime() const { return _curTime; }
  bool missingStateID() const { return missingStateID_; }

  EntityType entity{};

 protected:
  float _curTime = 0;

 private:
  mutable bool missingStateID_ = false;
};

}  // namespace Kel
