#include "ui/startup/StartCheckUpdateCommand.h"

#include "ui/facade/AppFacade.h"
#include "ui/startup/VersionUpdateProxy.h"

namespace Kel {

KEL_DECLARE_COMMAND(StartCheckUpdateCommand);

void StartCheckUpdateCommand::Execute(const std::string&, const NotificationBody&, const std::string&) {
  if (auto proxy = Facade()->RetrieveProxy<VersionUpdateProxy>(VersionUpdateProxy::NAME)) proxy->ConnectToServer();
}

}  // namespace Kel
