#pragma once
#include "engine/scene/Component.h"

namespace eng {

class Collider;
struct Collision;
class Routine;
class RoutineHandle;

// A component with the life cycle: Awake inside AddComponent or Instantiate when the
// object is active (else on first activation), OnEnable/OnDisable with the enabled state,
// Start before the first Update, then Update, FixedUpdate and LateUpdate every frame.
class Behaviour : public Component {
  ENG_TYPE(Behaviour, Component)

 public:
  Behaviour();
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Routines run on this behaviour stop when it is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class Engine;
  // Called by the game object as activity in the hierarchy changes.
  void Activate();
  void Deactivate();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool startQueued_ = false;
  int slot_ = -1;  // index in the engine's update list
};

}  // namespace eng
