/*
 * Holds mediators that belong to no page and passes the engine's update, fixed update and late
 * update on to those that asked for it. EnsureRelay builds one persistent object whose binder
 * calls RunFrame, and RunFrame calls the chosen hook on each updating mediator. Add and
 * RemoveGlobalMediator keep the name map, the update list and the facade in step.
 */
#include "screens/flow/GlobalBehaviourManger.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/facade/AppFacade.h"

namespace Kel {

void GlobalBehaviourManger::Init() { EnsureRelay(); }

void GlobalBehaviourManger::EnsureRelay() {
  if (m_behaviourBinder) return;
  eng::GameObject* go = eng::GameObject::Create("GlobalBehaviour");
  eng::SceneManager::Get().MoveToPersistent(go);
  BehaviourBinder* binder = go->AddComponent<BehaviourBinder>();
  binder->updateCallback = [this] { RunFrame(&GameMediator::Update); };
  binder->fixedUpdateCallback = [this] { RunFrame(&GameMediator::FixedUpdate); };
  binder->lateUpdateCallback = [this] { RunFrame(&GameMediator::LateUpdate); };
  m_behaviourBinder = eng::Ref<BehaviourBinder>(binder);
}

void GlobalBehaviourManger::RunFrame(void (GameMediator::*hook)()) {
  // Copying the shared pointers also keeps a mediator alive until the round ends, even when a hook
  // removes it.
  const auto mediators = m_updating;  // a hook may add or remove mediators
  for (const auto& mediator : mediators) ((*mediator).*hook)();
}

bool GlobalBehaviourManger::Add(const std::shared_ptr<GameMediator>& mediator, bool needUpdate) {
  const std::string& name = mediator->MediatorName();
  if (m_mediatorDic.count(name)) {
    Log::Error("Can not add same meditor " + name);
    return false;
  }
  EnsureRelay();
  if (needUpdate) m_updating.push_back(mediator);
  // While the facade registers the mediator, GetGlobalMediator does not find it yet.
  if (AppFacade* facade = AppFacade::Instance()) facade->RegisterGlobalMediator(mediator);
  m_mediatorDic[name] = mediator;
  return true;
}

std::shared_ptr<GameMediator> GlobalBehaviourManger::GetGlobalMediator(const std::string& name) const {
  auto it = m_mediatorDic.find(name);
  return it == m_mediatorDic.end() ? nullptr : it->second;
}

void GlobalBehaviourManger::RemoveGlobalMediator(const std::string& name) {
  Log::Warn("RemoveMediator: " + name);
  auto it = m_mediatorDic.find(name);
  if (it == m_mediatorDic.end()) return;
  // This copy keeps the mediator alive until the function ends, after the map and the update list
  // have let go.
  const std::shared_ptr<GameMediator> mediator = it->second;
  std::erase(m_updating, mediator);
  if (AppFacade* facade = AppFacade::Instance()) facade->RemoveGlobalMediator(name);
  m_mediatorDic.erase(it);
}

}  // namespace Kel
