#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/facade/Command.h"
#include "ui/facade/Mediator.h"
#include "ui/facade/Notification.h"
#include "ui/facade/Proxy.h"

namespace Kel {

// The one hub of the UI framework: commands by notification name, proxies and mediators
// by their names, and the routing of notifications. Sending runs the command first, then
// the interested mediators from the last registered to the first, all inside the call.
//
// Duplicate names are refused with an error line (nothing is replaced). Retrieving or
// removing a proxy that is not registered, or removing an unregistered mediator, is an
// error: it is logged, changes nothing and answers null.
class Facade {
 public:
  // The shared instance; a plain Facade is made when there is none yet.
  static Facade* Instance();
  // Forgets the shared instance (tests); the next Instance() makes a new one.
  static void ResetForTests();

  virtual ~Facade() = default;
  Facade(const Facade&) = delete;
  Facade& operator=(const Facade&) = delete;

  virtual void RegisterProxy(std::shared_ptr<Proxy> proxy);
  bool HasProxy(const std::string& name) const { return proxyMap_.count(name) > 0; }
  std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> RetrieveProxy(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(RetrieveProxy(name));
  }
  std::shared_ptr<Proxy> RemoveProxy(const std::string& name);

  virtual void RegisterCommand(const std::string& name, std::shared_ptr<Command> command);
  bool HasCommand(const std::string& name) const { return commandMap_.count(name) > 0; }
  void RemoveCommand(const std::string& name) { commandMap_.erase(name); }

  virtual void RegisterMediator(std::shared_ptr<Mediator> mediator);
  bool HasMediator(const std::string& name) const { return mediatorMap_.count(name) > 0; }
  std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
  virtual std::shared_ptr<Mediator> RemoveMediator(const std::string& name);

  void SendNotification(const std::string& name, const NotificationBody& body = {}, const std::string& notiType = "");

  // The mediators interested in a notification, in registration order.
  std::vector<std::shared_ptr<Mediator>> InterestedMediators(const std::string& name) const;

 protected:
  Facade() = default;
  // Runs InitializeModel, InitializeController, InitializeView in this order, after the
  // instance is stored (a derived hub's overrides then see themselves as the instance).
  virtual void InitializeFacade();
  virtual void InitializeController() {}
  virtual void InitializeModel() {}
  virtual void InitializeView() {}

  static std::shared_ptr<Facade>& SharedInstance();

 private:
  std::map<std::string, std::shared_ptr<Proxy>> proxyMap_;
  std::map<std::string, std::shared_ptr<Command>> commandMap_;
  std::map<std::string, std::shared_ptr<Mediator>> mediatorMap_;
  std::map<std::string, std::vector<std::shared_ptr<Mediator>>> mediNotiMap_;
};

}  // namespace Kel
