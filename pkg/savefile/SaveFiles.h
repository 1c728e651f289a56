#pragma once
#include "pkg/savefile/SaveFile.h"

namespace pkg::savefile {

// The game's save file: "SaveFile.json" in the current engine's persistent data folder,
// opened on first use and kept with that engine.
class SaveFiles {
 public:
  static constexpr const char* kDefaultFileName = "SaveFile.json";
  static SaveFile& Default();
};

}  // namespace pkg::savefile
