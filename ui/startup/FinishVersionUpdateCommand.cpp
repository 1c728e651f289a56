#include "ui/startup/FinishVersionUpdateCommand.h"

#include "ui/facade/AppFacade.h"
#include "ui/startup/VersionUpdateProxy.h"

namespace Kel {

KEL_DECLARE_COMMAND(FinishVersionUpdateCommand);

void FinishVersionUpdateCommand::Execute(const std::string&, const NotificationBody&, const std::string&) {
  if (auto proxy = Facade()->RetrieveProxy<VersionUpdateProxy>(VersionUpdateProxy::NAME))
    proxy->ConnectToServerByVersion();
}

}  // namespace Kel
