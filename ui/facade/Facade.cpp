/*
 * Keeps the shared hub and routes notifications. Commands, mediators and proxies reach it through
 * their static Facade() and SendNotification(). Registering a proxy or mediator stores it under
 * its name and then runs OnRegister; removing takes it out first and then runs OnRemove. Mediators
 * are also entered in mediNotiMap_ under each interest, and SendNotification walks that list after
 * the command has run. Handlers run inside the send and may change these maps, so the code holds
 * its own shared pointers and looks lists up again.
 */
#include "ui/facade/Facade.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/console/Console.h"

namespace Kel {

std::shared_ptr<Facade>& Facade::SharedInstance() {
  static std::shared_ptr<Facade> instance;
  return instance;
}

Facade* Facade::Instance() {
  std::shared_ptr<Facade>& instance = SharedInstance();
  if (!instance) {
    // The pointer is stored before InitializeFacade runs, so an Instance() call made during setup
    // finds this object instead of building a second one.
    instance.reset(new Facade());
    instance->InitializeFacade();
  }
  return instance.get();
}

void Facade::ResetForTests() { SharedInstance().reset(); }

void Facade::InitializeFacade() {
  eng::Console::Warning("InitializeFacade");
  InitializeModel();
  InitializeController();
  InitializeView();
}

void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
  if (!proxy) return;
  const std::string name = proxy->ProxyName();
  if (proxyMap_.count(name)) {
    Log::Error("Facade.RegisterProxy: a proxy is already registered under", name);
    return;
  }
  // Stored before OnRegister, so the hook can already retrieve the proxy by its name.
  proxyMap_.emplace(name, proxy);
  proxy->OnRegister();
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& name) const {
  auto it = proxyMap_.find(name);
  if (it == proxyMap_.end()) {
    Log::Error("Facade.RetrieveProxy: no proxy is registered under", name);
    return nullptr;
  }
  return it->second;
}

std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
  auto it = proxyMap_.find(name);
  if (it == proxyMap_.end()) {
    Log::Error("Facade.RemoveProxy: no proxy is registered under", name);
    return nullptr;
  }
  // This reference keeps the proxy alive once the map entry is gone, for OnRemove and for the
  // caller.
  std::shared_ptr<Proxy> proxy = it->second;
  proxyMap_.erase(it);
  proxy->OnRemove();
  return proxy;
}

void Facade::RegisterCommand(const std::string& name, std::shared_ptr<Command> command) {
  if (!command) return;
  if (commandMap_.count(name)) {
    Log::Error("Facade.RegisterCommand: a command is already registered under", name);
    return;
  }
  commandMap_.emplace(name, std::move(command));
}

void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
  if (!mediator) return;
  const std::string name = mediator->MediatorName();
  // A second mediator under a taken name would stay subscribed with no way to remove it.
  if (mediatorMap_.count(name)) {
    Log::Error("Facade.RegisterMediator: a mediator is already registered under", name);
    return;
  }
  mediatorMap_.emplace(name, mediator);
  // An interest listed twice puts the mediator in that list twice; SendNotification still calls it
  // once per send.
  for (const std::string& interest : mediator->ListNotificationInterests()) mediNotiMap_[interest].push_back(mediator);
  mediator->OnRegister();
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& name) const {
  auto it = mediatorMap_.find(name);
  return it == mediatorMap_.end() ? nullptr : it->second;
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& name) {
  auto it = mediatorMap_.find(name);
  if (it == mediatorMap_.end()) {
    Log::Error("Facade.RemoveMediator: no mediator is registered under", name);
    return nullptr;
  }
  std::shared_ptr<Mediator> mediator = it->second;
  mediatorMap_.erase(it);
  // The interests are asked for again, so a mediator must give the same list as at registration
  // for its entries to be found. One entry goes per listed interest: [M, M] shrinks to [M], then
  // the second pass drops the whole list.
  for (const std::string& interest : mediator->ListNotificationInterests()) {
    auto list = mediNotiMap_.find(interest);
    if (list == mediNotiMap_.end()) {
      Log::Error("Facade.RemoveMediator: no interest list for", interest);
      continue;
    }
    if (list->second.size() < 2) {
      mediNotiMap_.erase(list);
    } else {
      auto first = std::find(list->second.begin(), list->second.end(), mediator);
      if (first != list->second.end()) list->second.erase(first);
    }
  }
  mediator->OnRemove();
  return mediator;
}

void Facade::SendNotification(const std::string& name, const NotificationBody& body, const std::string& notiType) {
  if (auto it = commandMap_.find(name); it != commandMap_.end()) {
    std::shared_ptr<Command> command = it->second;  // may unregister itself
    command->Execute(name, body, notiType);
  }
  auto list = mediNotiMap_.find(name);
  if (list == mediNotiMap_.end()) return;
  const int n = static_cast<int>(list->second.size());
  // Removals shift the list under the walk; a mediator already reached is not called again.
  std::vector<const Mediator*> reached;
  // The walk uses the size taken at the start, so a mediator appended by a handler lies beyond it.
  // With [A, B, C], if C's handler removes A the list becomes [B, C]: index 1 is C again and is
  // skipped, and index 0 calls B.
  for (int i = n - 1; i >= 0; --i) {
    // Handlers may register and remove mediators: fetch the list afresh at every step.
    list = mediNotiMap_.find(name);
    if (list == mediNotiMap_.end()) break;
    if (i < static_cast<int>(list->second.size())) {
      // A shared copy, since the handler may remove this mediator from both maps while it is still
      // running.
      std::shared_ptr<Mediator> mediator = list->second[i];
      if (mediator && std::find(reached.begin(), reached.end(), mediator.get()) == reached.end()) {
        reached.push_back(mediator.get());
        mediator->HandleNotification(name, body, notiType);
      }
    }
    if (!mediNotiMap_.count(name)) break;
  }
}

std::vector<std::shared_ptr<Mediator>> Facade::InterestedMediators(const std::string& name) const {
  auto it = mediNotiMap_.find(name);
  return it == mediNotiMap_.end() ? std::vector<std::shared_ptr<Mediator>>{} : it->second;
}

// Inside this class the name Facade means the static method, so the type has to be written
// Kel::Facade.
Facade* Command::Facade() { return Kel::Facade::Instance(); }
void Command::SendNotification(const std::string& name, const NotificationBody& body, const std::string& notiType) {
  Kel::Facade::Instance()->SendNotification(name, body, notiType);
}

Mediator::Mediator(std::string mediatorName, eng::GameObject* viewComponent)
    : mediatorName_(std::move(mediatorName)), viewComponent_(viewComponent) {}

Facade* Mediator::Facade() { return Kel::Facade::Instance(); }
void Mediator::SendNotification(const std::string& name, const NotificationBody& body, const std::string& notiType) {
  Kel::Facade::Instance()->SendNotification(name, body, notiType);
}

Facade* Proxy::Facade() { return Kel::Facade::Instance(); }
void Proxy::SendNotification(const std::string& name, const NotificationBody& body, const std::string& notiType) {
  Kel::Facade::Instance()->SendNotification(name, body, notiType);
}

}  // namespace Kel
