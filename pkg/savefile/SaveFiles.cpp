/*
 * Keeps the default save file in a service of the current engine, so another engine gets its own.
 */
#include "pkg/savefile/SaveFiles.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace pkg::savefile {

namespace {
// Starts empty because a SaveFile needs a path and reads the disk as soon as it is made.
struct DefaultSlot {
  std::unique_ptr<SaveFile> file;
};
}  // namespace

SaveFile& SaveFiles::Default() {
  eng::Engine& engine = eng::Engine::Current();
  DefaultSlot& slot = engine.Service<DefaultSlot>();
  if (!slot.file)
    slot.file = std::make_unique<SaveFile>(std::filesystem::path(engine.platform().persistentDataPath()) /
                                           kDefaultFileName);
  return *slot.file;
}

}  // namespace pkg::savefile
