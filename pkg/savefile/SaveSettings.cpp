/*
 * Builds save paths and refuses those that would leave the data folder.
 */
#include "pkg/savefile/SaveSettings.h"

#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace pkg::savefile {

SaveSettings SaveSettings::InDataFolder(std::string path) {
  SaveSettings settings;
  settings.folder = eng::Engine::Current().platform().persistentDataPath();
  settings.path = std::move(path);
  return settings;
}

std::filesystem::path SaveSettings::FullPath() const {
  const std::filesystem::path relative(path);
  bool climbs = false;
  for (const auto& part : relative) climbs |= part == "..";
  // An absolute path would replace folder in the join below, and a root name such as "C:" can do
  // so on Windows. Parts are compared whole: "a..b.png" passes, while "x/../a.png" is refused.
  if (path.empty() || relative.is_absolute() || relative.has_root_name() || climbs) {
    eng::Console::Error("save path \"" + path + "\" must name a file inside the data folder");
    return {};
  }
  return folder / relative;
}

}  // namespace pkg::savefile
