#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/log/Log.h"
#include "core/singleton/Singleton.h"
#include "engine/object/Ref.h"
#include "ui/facade/GameMediator.h"
#include "ui/view/BehaviourBinder.h"

namespace Kel {

// Keeps screen-less mediators registered with the facade for the whole run and, for those
// that ask, drives their per-frame operations from a persistent relay object
// "GlobalBehaviour".
class GlobalBehaviourManger : public Singleton<GlobalBehaviourManger> {
 public:
  // A new T registered under its name; a name already held is refused ("Can not add same
  // meditor <name>") and the mediator held under it is answered (null when not a T).
  template <class T>
  std::shared_ptr<T> AddGlobalMeditor(bool needUpdate);
  std::shared_ptr<GameMediator> GetGlobalMediator(const std::string& name) const;
  void RemoveGlobalMediator(const std::string& name);

  BehaviourBinder* behaviourBinder() const { return m_behaviourBinder.get(); }

 protected:
  void Init() override;

 private:
  friend class Singleton<GlobalBehaviourManger>;
  GlobalBehaviourManger() = default;
  bool Add(const std::shared_ptr<GameMediator>& mediator, bool needUpdate);
  void EnsureRelay();
  void RunFrame(void (GameMediator::*hook)());

  eng::Ref<BehaviourBinder> m_behaviourBinder;
  std::map<std::string, std::shared_ptr<GameMediator>> m_mediatorDic;
  std::vector<std::shared_ptr<GameMediator>> m_updating;  // in the order they were added
};

template <class T>
std::shared_ptr<T> GlobalBehaviourManger::AddGlobalMeditor(bool needUpdate) {
  auto mediator = std::make_shared<T>();
  if (!Add(mediator, needUpdate)) return std::dynamic_pointer_cast<T>(GetGlobalMediator(mediator->MediatorName()));
  return mediator;
}

}  // namespace Kel
