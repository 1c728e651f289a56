#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Kel {

class MonoLikeEntity;

// Forwards the engine's start, per-frame, per-physics-step and after-frame calls of its
// object to plain callbacks (the page mediators' hooks) and to the attached light entities
// that ask for updates.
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
  // Forgets the entities without calling them.
  void OnDestroy() override;

  // Appends the entity, runs its OnEnable and Start, and answers it.
  std::shared_ptr<MonoLikeEntity> AddHotFixComponent(std::shared_ptr<MonoLikeEntity> entity);
  // Detaches an attached entity and runs its OnDestroy; nothing for another one.
  void RemoveHotFixComponent(const std::shared_ptr<MonoLikeEntity>& entity);
  // The first entity whose short class name equals that of the given name.
  std::shared_ptr<MonoLikeEntity> GetHotFixComponent(const std::string& typeName) const;
  const std::vector<std::shared_ptr<MonoLikeEntity>>& hotfixComps() const { return _hotfixComps; }

 protected:
  // Runs a callback on a copy, so that it may replace itself.
  static void Run(const Callback& callback) {
    if (!callback) return;
    const Callback copy = callback;
    copy();
  }

 private:
  template <class Step>
  void ForEachUpdating(Step step);

  std::vector<std::shared_ptr<MonoLikeEntity>> _hotfixComps;
};

}  // namespace Kel
