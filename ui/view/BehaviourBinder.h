#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"

namespace Kel {

// Forwards the engine's start, per-frame, per-physics-step and after-frame calls of its
// object to plain callbacks (the page mediators' hooks).
class BehaviourBinder : public eng::Behaviour {
  ENG_TYPE(BehaviourBinder, eng::Behaviour)

 public:
  using Callback = std::function<void()>;

  Callback updateCallback;
  Callback fixedUpdateCallback;
  Callback lateUpdateCallback;
  Callback startCallback;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnBecameVisible() override {}
  void OnBecameInvisible() override {}

 protected:
  // Runs a callback on a copy, so that it may replace itself.
  static void Run(const Callback& callback) {
    if (!callback) return;
    const Callback copy = callback;
    copy();
  }
};

}  // namespace Kel
