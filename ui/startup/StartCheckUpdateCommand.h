#pragma once
#include "ui/facade/GameCmd.h"

namespace Kel {

// "startCheckUpdate": the version request of the version proxy.
class StartCheckUpdateCommand : public GameCmd {
 public:
  void Execute(const std::string& name, const NotificationBody& body, const std::string& type) override;
};

}  // namespace Kel
