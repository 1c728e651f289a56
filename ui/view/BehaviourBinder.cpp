/*
 * Passes each engine call first to the matching callback and then, for the three update calls, to
 * the attached entities whose needUpdate is set. Entities are held by shared pointer in the order
 * they were added.
 */
#include "ui/view/BehaviourBinder.h"

#include <algorithm>

#include "stepflow/deform/MonoLikeEntity.h"
#include "ui/view/GameView.h"

namespace Kel {

ENG_REGISTER(BehaviourBinder) {}

template <class Step>
void BehaviourBinder::ForEachUpdating(Step step) {
  // On a copy: an entity may attach or detach entities while it updates.
  const auto entities = _hotfixComps;
  // The copied pointers keep a detached entity alive, and it can still get its step in this pass.
  // One attached during the pass waits for the next.
  for (const auto& entity : entities)
    if (entity && entity->needUpdate) step(*entity);
}

void BehaviourBinder::Start() { Run(startCallback); }

void BehaviourBinder::Update() {
  Run(updateCallback);
  ForEachUpdating([](MonoLikeEntity& e) { e.Update(); });
}

void BehaviourBinder::FixedUpdate() {
  Run(fixedUpdateCallback);
  ForEachUpdating([](MonoLikeEntity& e) { e.FixedUpdate(); });
}

void BehaviourBinder::LateUpdate() {
  Run(lateUpdateCallback);
  ForEachUpdating([](MonoLikeEntity& e) { e.LateUpdate(); });
}

void BehaviourBinder::OnDestroy() { _hotfixComps.clear(); }

std::shared_ptr<MonoLikeEntity> BehaviourBinder::AddHotFixComponent(std::shared_ptr<MonoLikeEntity> entity) {
  if (!entity) return nullptr;
  // Listed before OnEnable and Start run, so both can already find the entity through
  // GetHotFixComponent.
  _hotfixComps.push_back(entity);
  entity->OnEnable();
  entity->Start();
  return entity;
}

void BehaviourBinder::RemoveHotFixComponent(const std::shared_ptr<MonoLikeEntity>& entity) {
  auto it = std::find(_hotfixComps.begin(), _hotfixComps.end(), entity);
  if (it == _hotfixComps.end() || !entity) return;
  // Erased first, so the entity is no longer listed while its OnDestroy runs.
  _hotfixComps.erase(it);
  entity->OnDestroy();
}

std::shared_ptr<MonoLikeEntity> BehaviourBinder::GetHotFixComponent(const std::string& typeName) const {
  const std::string wanted = GameView::ShortName(typeName);
  for (const auto& entity : _hotfixComps)
    if (entity && GameView::ShortName(entity->FullTypeName()) == wanted) return entity;
  return nullptr;
}

}  // namespace Kel
