#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "stepflow/deform/MonoLikeEntity.h"

namespace Kel {

// Forwards the engine's start, per-frame, per-physics-step and after-frame calls of its
// object to plain callbacks (the page mediators' hooks) and then to the attached entities
// that ask for them (needUpdate), in the order attached.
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
  // The entities go with the binder, without a call.
  void OnDestroy() override;
  void OnBecameVisible() override {}
  void OnBecameInvisible() override {}

  // Attaches the entity (its transform becomes this object's when it has none), then
  // calls its OnEnable and its Start; answers it.
  std::shared_ptr<MonoLikeEntity> AddHotFixComponent(std::shared_ptr<MonoLikeEntity> entity);
  // The first attached entity whose short class name (after the last ".") is that of typeName.
  std::shared_ptr<MonoLikeEntity> GetHotFixComponent(const std::string& typeName) const;
  template <class T>
  std::shared_ptr<T> GetHotFixComponent() const {
    return std::dynamic_pointer_cast<T>(GetHotFixComponent(T::kFullTypeName));
  }
  // Detaches an attached entity and calls its OnDestroy; anything else is left alone.
  void RemoveHotFixComponent(const std::shared_ptr<MonoLikeEntity>& entity);
  const std::vector<std::shared_ptr<MonoLikeEntity>>& hotfixComps() const { return _hotfixComps; }

 protected:
  // Runs a callback on a copy, so that it may replace itself.
  static void Run(const Callback& callback) {
    if (!callback) return;
    const Callback copy = callback;
    copy();
  }

 private:
  // Walks a copy: an entity may attach or detach entities from its call.
  template <class Fn>
  void ForEachUpdating(Fn fn) {
    const auto entities = _hotfixComps;
    for (const auto& entity : entities)
      if (entity && entity->needUpdate) fn(*entity);
  }

  std::vector<std::shared_ptr<MonoLikeEntity>> _hotfixComps;
};

}  // namespace Kel
