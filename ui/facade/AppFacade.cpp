/*
 * Creates the shared application hub and fills it from two tables of factories keyed by class
 * name. Declarations must be in the tables before the first Instance() call, since that call runs
 * the initialisation that looks them up. Afterwards the hub keeps two maps beside the base class's
 * registrations: page mediators by binder id, and global mediators by name. Each removal has to
 * clear both the map entry and the registration.
 */
#include "ui/facade/AppFacade.h"

#include "core/app/MonoIniter.h"
#include "core/data/TimeData.h"
#include "core/log/Log.h"
#include "ui/startup/RequestCore.h"
#include "ui/view/ViewBinder.h"

namespace Kel {
namespace {

std::map<std::string, AppFacade::CommandFactory>& CommandClasses() {
  // Made on first call because the KEL_DECLARE macros run during static initialisation, whose
  // order across source files is not fixed.
  static std::map<std::string, AppFacade::CommandFactory> classes;
  return classes;
}

std::map<std::string, AppFacade::ProxyFactory>& ProxyClasses() {
  static std::map<std::string, AppFacade::ProxyFactory> classes;
  return classes;
}

}  // namespace

void AppFacade::DeclareCommandClass(const std::string& className, CommandFactory factory) {
  // Declaring the same class name again replaces the earlier factory.
  CommandClasses()[className] = std::move(factory);
}

void AppFacade::DeclareProxyClass(const std::string& className, ProxyFactory factory) {
  ProxyClasses()[className] = std::move(factory);
}

AppFacade* AppFacade::Instance() {
  std::shared_ptr<Facade>& shared = SharedInstance();
  if (!shared) {
    auto* created = new AppFacade();
    // Stored before initialising, so that a call to Instance() made during InitializeFacade finds
    // this object instead of creating a second one.
    shared.reset(created);
    created->InitializeFacade();
  }
  return dynamic_cast<AppFacade*>(shared.get());
}

void AppFacade::InitializeModel() {
  for (const char* name : {"VersionUpdateProxy", "SettingProxy"}) {
    auto it = ProxyClasses().find(name);
    if (it == ProxyClasses().end()) {
      Log::Warn("AppFacade: proxy class not built:", name);
      continue;
    }
    // The factory runs once here, so the hub holds a single proxy object of each class.
    RegisterProxy(it->second());
  }
}

void AppFacade::InitializeController() {
  TimeData::Instance().RecordBeginTime();
  // These request fields are set before the commands below are created and registered.
  Game::RequestCore::REQUEST_GAMEKEY = MonoIniter::GAMEKEY;
  Game::RequestCore::REQUEST_SERVER_FLAG_ID = "10000";
  Game::RequestCore::PRODUCT_ID = 10000;
  static const std::pair<const char*, const char*> kCommands[] = {
      {STARTUP, "StartUpCommand"},
      {"GameConfigRequest", "GameConfigRequestCommand"},
      {"startCheckUpdate", "StartCheckUpdateCommand"},
      {"checkUpdateFinish", "FinishVersionUpdateCommand"},
      {"enterGame", "EnterGameCommand"},
  };
  for (const auto& [notification, className] : kCommands) {
    auto it = CommandClasses().find(className);
    if (it == CommandClasses().end()) {
      Log::Warn("AppFacade: command class not built:", className);
      continue;
    }
    // The command object is built now, not when the notification is sent, so anything it stores
    // would last from one notification to the next.
    RegisterCommand(notification, it->second());
  }
}

void AppFacade::StartUp() { SendNotification(STARTUP); }

void AppFacade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
  if (!mediator) return;
  // Checked before the binding is written; otherwise a refused mediator would stay in m_viewMap.
  if (HasMediator(mediator->MediatorName())) {
    Log::Error("AppFacade.RegisterMediator: a mediator is already registered under", mediator->MediatorName());
    return;
  }
  // A mediator without a page, or whose page has no ViewBinder, is still registered but gets no
  // binding, so RemoveView cannot find it.
  if (eng::GameObject* page = mediator->ViewComponent())
    if (const ViewBinder* binder = page->GetComponent<ViewBinder>()) m_viewMap[binder->GetInstanceID()] = mediator;
  Facade::RegisterMediator(mediator);
}

std::shared_ptr<Mediator> AppFacade::MediatorOfView(const ViewBinder* binder) const {
  if (!binder) return nullptr;
  auto it = m_viewMap.find(binder->GetInstanceID());
  return it == m_viewMap.end() ? nullptr : it->second;
}

void AppFacade::RemoveView(const ViewBinder* binder) {
  if (!binder) return;
  auto it = m_viewMap.find(binder->GetInstanceID());
  if (it == m_viewMap.end()) return;
  // This copy keeps the mediator alive after its map entry is erased, as its name is still needed
  // below.
  std::shared_ptr<Mediator> mediator = it->second;
  m_viewMap.erase(it);
  // Only the bound mediator leaves, never another one that took the name since.
  if (RetrieveMediator(mediator->MediatorName()) == mediator) RemoveMediator(mediator->MediatorName());
}

void AppFacade::RegisterGlobalMediator(std::shared_ptr<Mediator> mediator) {
  if (!mediator) return;
  // Both places are checked, so a global mediator cannot take the name of a registered page
  // mediator.
  if (m_globalMap.count(mediator->MediatorName()) || HasMediator(mediator->MediatorName())) {
    Log::Error("AppFacade.RegisterGlobalMediator: a mediator is already registered under", mediator->MediatorName());
    return;
  }
  m_globalMap.emplace(mediator->MediatorName(), mediator);
  Facade::RegisterMediator(mediator);
}

void AppFacade::RemoveGlobalMediator(const std::string& name) {
  auto it = m_globalMap.find(name);
  if (it == m_globalMap.end()) {
    Log::Error("AppFacade.RemoveGlobalMediator: no global mediator is registered under", name);
    return;
  }
  // Removed before the erase, because the name is read through the map entry.
  RemoveMediator(it->second->MediatorName());
  m_globalMap.erase(it);
}

}  // namespace Kel
