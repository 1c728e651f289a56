#include "ui/startup/GameConfigRequestCommand.h"

#include "ui/constants/CmdConstant.h"
#include "ui/facade/AppFacade.h"

namespace Kel {

KEL_DECLARE_COMMAND(GameConfigRequestCommand);

void GameConfigRequestCommand::Execute(const std::string&, const NotificationBody&, const std::string&) {
  SendNotification(Game::CmdConstant::ENTER_GAME);
}

}  // namespace Kel
