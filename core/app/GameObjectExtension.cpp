/*
 * Attaches light entities and views to scene objects by way of two binder components, one for
 * entities and one for views. Adding creates the binder when the object has none, while removing
 * and looking up never create one. A null object makes the calls do nothing or return an empty
 * result, so callers need not test for it first.
 */
#include "core/app/GameObjectExtension.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "stepflow/deform/MonoLikeEntity.h"
#include "ui/view/BehaviourBinder.h"
#include "ui/view/GameView.h"
#include "ui/view/ViewBinder.h"

namespace Kel {
namespace {

// Visits the object before its children. An inactive object ends its whole branch, so an active
// child below it is not visited either.
void CollectInChildren(eng::GameObject* go, const std::string& type,
                       std::vector<std::shared_ptr<MonoLikeEntity>>& out) {
  if (!go->activeInHierarchy()) return;
  // The lookup result is stored even when it is null: three visited objects with binders, of which
  // one holds the type, give three entries. Callers must test each entry before use.
  if (BehaviourBinder* binder = go->GetComponent<BehaviourBinder>()) out.push_back(binder->GetHotFixComponent(type));
  eng::Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i) CollectInChildren(t->GetChild(i)->gameObject(), type, out);
}

}  // namespace

std::shared_ptr<MonoLikeEntity> GameObjectExtension::AddHotFixComponent(eng::GameObject* go,
                                                                        std::shared_ptr<MonoLikeEntity> entity) {
  if (!go || !entity) return nullptr;
  BehaviourBinder* binder = go->GetComponent<BehaviourBinder>();
  if (!binder) binder = go->AddComponent<BehaviourBinder>();
  // Set before the hand-over, so the entity already has its transform when the binder receives it.
  entity->transform = eng::Ref<eng::Transform>(go->transform());
  return binder->AddHotFixComponent(std::move(entity));
}

void GameObjectExtension::RemoveHotFixComponent(eng::GameObject* go, const std::shared_ptr<MonoLikeEntity>& entity) {
  if (BehaviourBinder* binder = go ? go->GetComponent<BehaviourBinder>() : nullptr) binder->RemoveHotFixComponent(entity);
}

std::shared_ptr<MonoLikeEntity> GameObjectExtension::GetHotFixComponent(eng::GameObject* go, const std::string& type) {
  BehaviourBinder* binder = go ? go->GetComponent<BehaviourBinder>() : nullptr;
  return binder ? binder->GetHotFixComponent(type) : nullptr;
}

std::vector<std::shared_ptr<MonoLikeEntity>> GameObjectExtension::GetHotFixComponentInChildren(
    eng::GameObject* go, const std::string& type) {
  std::vector<std::shared_ptr<MonoLikeEntity>> out;
  if (go) CollectInChildren(go, type, out);
  return out;
}

std::shared_ptr<GameView> GameObjectExtension::AddHotFixViewComponent(eng::GameObject* go,
                                                                     std::shared_ptr<GameView> view) {
  if (!go || !view) return nullptr;
  ViewBinder* binder = go->GetComponent<ViewBinder>();
  if (!binder) binder = go->AddComponent<ViewBinder>();
  return binder->AddHotFixViewComponent(std::move(view));
}

void GameObjectExtension::RemoveHotFixViewComponent(eng::GameObject* go, const std::shared_ptr<GameView>& view) {
  if (ViewBinder* binder = go ? go->GetComponent<ViewBinder>() : nullptr) binder->RemoveHotFixViewComponent(view);
}

std::shared_ptr<GameView> GameObjectExtension::GetHotFixViewComponent(eng::GameObject* go, const std::string& type) {
  ViewBinder* binder = go ? go->GetComponent<ViewBinder>() : nullptr;
  return binder ? binder->GetHotFixViewComponent(type) : nullptr;
}

void GameObjectExtension::DestroyChildren(eng::GameObject* go) {
  if (!go) return;
  eng::Transform* t = go->transform();
  // The index walk relies on Destroy leaving the child list unchanged while the loop runs. If
  // children left the list at once, then of children 0, 1 and 2 the loop would destroy 0 and 2 and
  // skip 1.
  for (int i = 0; i < t->childCount(); ++i) eng::Object::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace Kel
