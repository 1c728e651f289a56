#pragma once
#include "ui/facade/GameCmd.h"

namespace Kel {

// "checkUpdateFinish" (the facade notification): the content update at the version
// reply's content address.
class FinishVersionUpdateCommand : public GameCmd {
 public:
  void Execute(const std::string& name, const NotificationBody& body, const std::string& type) override;
};

}  // namespace Kel
