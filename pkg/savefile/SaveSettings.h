#pragma once
#include <filesystem>
#include <string>

namespace pkg::savefile {

// Where a saved file lives: a file name (or a relative path) under a data folder.
struct SaveSettings {
  std::filesystem::path folder;
  std::string path;

  // The settings of a file under the current engine's persistent data folder.
  static SaveSettings InDataFolder(std::string path);

  // folder / path; empty (logged) when path is empty, absolute or climbs out with "..",
  // so that a name built from outside data never reaches another folder.
  std::filesystem::path FullPath() const;
};

}  // namespace pkg::savefile
