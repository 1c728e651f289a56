/*
 * Gives a named object an untyped data slot and access to the shared hub, with empty hooks for
 * registration and removal.
 */
#pragma once
#include <string>

#include "ui/facade/Notification.h"

namespace Kel {

class Facade;

// A named holder of data and services.
class Proxy {
 public:
  static constexpr const char* NAME = "Proxy";

  explicit Proxy(std::string proxyName = NAME, NotificationBody data = {})
      : proxyName_(std::move(proxyName)), data_(std::move(data)) {}
  virtual ~Proxy() = default;

  const std::string& ProxyName() const { return proxyName_; }
  const NotificationBody& Data() const { return data_; }
  // Replaces the whole body and tells nobody; a pointer got by std::any_cast into the old data is
  // invalid afterwards.
  void SetData(NotificationBody data) { data_ = std::move(data); }

  virtual void OnRegister() {}
  virtual void OnRemove() {}

  static Kel::Facade* Facade();
  void SendNotification(const std::string& name, const NotificationBody& body = {}, const std::string& notiType = "");

 private:
  std::string proxyName_;
  NotificationBody data_;
};

}  // namespace Kel
