#include "ui/view/BehaviourBinder.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "ui/view/GameView.h"

namespace Kel {

ENG_REGISTER(BehaviourBinder) {}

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
  if (!entity) return entity;
  if (!entity->transform) entity->transform = eng::Ref<eng::Transform>(transform());
  _hotfixComps.push_back(entity);
  entity->OnEnable();
  entity->Start();
  return entity;
}

std::shared_ptr<MonoLikeEntity> BehaviourBinder::GetHotFixComponent(const std::string& typeName) const {
  const std::string wanted = GameView::ShortName(typeName);
  for (const auto& entity : _hotfixComps)
    if (entity && GameView::ShortName(entity->FullTypeName()) == wanted) return entity;
  return nullptr;
}

void BehaviourBinder::RemoveHotFixComponent(const std::shared_ptr<MonoLikeEntity>& entity) {
  auto it = std::find(_hotfixComps.begin(), _hotfixComps.end(), entity);
  if (it == _hotfixComps.end() || !entity) return;
  _hotfixComps.erase(it);
  entity->OnDestroy();
}

}  // namespace Kel
