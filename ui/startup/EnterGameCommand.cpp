#include "ui/startup/EnterGameCommand.h"

#include "content/bundles/AssetBundleManager.h"
#include "core/log/Log.h"
#include "ui/facade/AppFacade.h"

namespace Kel {

KEL_DECLARE_COMMAND(EnterGameCommand);

void EnterGameCommand::Execute(const std::string&, const NotificationBody&, const std::string&) {
  AssetBundleManager* manager = AssetBundleManager::Instance();
  if (!manager) {
    Log::Error("EnterGameCommand: no AssetBundleManager to load the scene", kScene);
    return;
  }
  manager->LoadScene(kBundle, kScene, false);
}

}  // namespace Kel
