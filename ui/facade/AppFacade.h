#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/facade/Facade.h"

namespace Kel {

class ViewBinder;

// The application's hub. At creation it registers the start-up proxies
// ("VersionUpdateProxy", "SettingProxy") and commands ("AppFacade.StartUp",
// "GameConfigRequest", "startCheckUpdate", "checkUpdateFinish", "enterGame"), and it ties
// each page's mediator to the page's view binder, so that destroying a page removes its
// mediator.
//
// The start-up classes are found by class name among those declared with
// DeclareCommandClass / DeclareProxyClass (their own module declares them); a class not
// declared is skipped with a warning.
class AppFacade : public Facade {
 public:
  static constexpr const char* STARTUP = "AppFacade.StartUp";

  // The shared hub as an AppFacade, made on first use; null when the shared hub is
  // another kind.
  static AppFacade* Instance();

  void StartUp();
  // Records binder -> mediator for a page's mediator, then registers it. A name that is
  // already taken is refused (logged), with no binding.
  void RegisterMediator(std::shared_ptr<Mediator> mediator) override;
  // Removes the mediator bound to the binder, if any.
  void RemoveView(const ViewBinder* binder);
  void RegisterGlobalMediator(std::shared_ptr<Mediator> mediator);
  void RemoveGlobalMediator(const std::string& name);
  // The mediator bound to a page's binder, or null.
  std::shared_ptr<Mediator> MediatorOfView(const ViewBinder* binder) const;

  using CommandFactory = std::function<std::shared_ptr<Command>()>;
  using ProxyFactory = std::function<std::shared_ptr<Proxy>()>;
  static void DeclareCommandClass(const std::string& className, CommandFactory factory);
  static void DeclareProxyClass(const std::string& className, ProxyFactory factory);

 protected:
  AppFacade() = default;
  void InitializeController() override;
  void InitializeModel() override;

 private:
  std::map<int, std::shared_ptr<Mediator>> m_viewMap;  // by the binder's instance id
  std::map<std::string, std::shared_ptr<Mediator>> m_globalMap;
};

}  // namespace Kel

// In a command's or proxy's .cpp (namespace Kel): KEL_DECLARE_COMMAND(StartUpCommand)
#define KEL_DECLARE_COMMAND(Type)                                                                           \
  [[maybe_unused]] static const bool declared_command_##Type =                                             \
      (::Kel::AppFacade::DeclareCommandClass(#Type, [] { return std::make_shared<Type>(); }), true)
#define KEL_DECLARE_PROXY(Type)                                                                             \
  [[maybe_unused]] static const bool declared_proxy_##Type =                                               \
      (::Kel::AppFacade::DeclareProxyClass(#Type, [] { return std::make_shared<Type>(); }), true)
