#include "core/app/UpdateVersionClearPrefs.h"

#include "core/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(UpdateVersionClearPrefs) {}

void UpdateVersionClearPrefs::Awake() {
  eng::Engine& engine = eng::Engine::Current();
  const std::string version = engine.platform().version();
  eng::Prefs& prefs = engine.prefs();
  const std::string stored = prefs.GetString(KEY_VERSION, "none");
  if (stored != version) {
    prefs.DeleteAll();
    prefs.SetString(KEY_VERSION, version);
    // Saved at once, so that the wipe and the new version reach the disk together.
    prefs.Save();
  }
  Log::RUO(CompositeFormat("Check Version: {0} -> {1}", {stored, version}));
}

}  // namespace Kel
