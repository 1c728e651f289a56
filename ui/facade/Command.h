#pragma once
#include <string>

#include "ui/facade/Notification.h"

namespace Kel {

class Facade;

// A stateless handler registered under a notification name.
class Command {
 public:
  virtual ~Command() = default;
  virtual void Execute(const std::string& /*notificationName*/, const NotificationBody& /*body*/,
                       const std::string& /*notiType*/) {}

  static Kel::Facade* Facade();
  void SendNotification(const std::string& name, const NotificationBody& body = {}, const std::string& notiType = "");
};

}  // namespace Kel
