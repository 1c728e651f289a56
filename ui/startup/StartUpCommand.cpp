#include "ui/startup/StartUpCommand.h"

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"
#include "ui/constants/CmdConstant.h"
#include "ui/facade/AppFacade.h"

namespace Kel {

KEL_DECLARE_COMMAND(StartUpCommand);

void StartUpCommand::Execute(const std::string&, const NotificationBody&, const std::string&) {
  const bool reachable =
      eng::Engine::Current().platform().internetReachability() != eng::NetworkReachability::NotReachable;
  AppFacade::Instance()->SendNotification(reachable ? Game::CmdConstant::START_GAME_CONFIG_REQUEST
                                                    : Game::CmdConstant::ENTER_GAME);
}

}  // namespace Kel
