#pragma once
#include "ui/facade/GameCmd.h"

namespace Kel {

// "AppFacade.StartUp": with any network the configuration request comes first, without one
// the game is entered at once. Reachability is the platform's state now; nothing is asked.
class StartUpCommand : public GameCmd {
 public:
  void Execute(const std::string& name, const NotificationBody& body, const std::string& type) override;
};

}  // namespace Kel
