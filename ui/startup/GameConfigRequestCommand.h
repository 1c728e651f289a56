#pragma once
#include "ui/facade/GameCmd.h"

namespace Kel {

// "GameConfigRequest": asks nothing of the server and enters the game.
class GameConfigRequestCommand : public GameCmd {
 public:
  void Execute(const std::string& name, const NotificationBody& body, const std::string& type) override;
};

}  // namespace Kel
