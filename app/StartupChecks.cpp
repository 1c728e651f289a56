/*
 * Checks the ground before the game starts and turns each problem into a sentence for the user.
 * Run stops at the first failure; stale files are cleared only after the data folder has proved to
 * exist and take writes. The filesystem calls here take an error code, so their failures come back
 * as values rather than exceptions.
 */
#include "app/StartupChecks.h"

#include <zip.h>

#include <filesystem>

#include "engine/console/Console.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

bool StartupChecks::CheckPackage(const std::string& path, std::string& problem) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    problem = "the package " + path + " does not exist";
    return false;
  }
  int code = 0;
  // The consistency check catches an archive cut short, whose directory no longer matches.
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    problem = "the package " + path + " is not a readable zip archive (" + zip_error_strerror(&error) + ")";
    // The message text belongs to `error`, so it is copied into `problem` before this frees it.
    zip_error_fini(&error);
    return false;
  }
  const bool empty = zip_get_num_entries(archive, 0) <= 0;
  zip_discard(archive);
  if (empty) {
    problem = "the package " + path + " holds no files";
    return false;
  }
  return true;
}

bool StartupChecks::CheckDataFolder(const std::string& path, std::string& problem) {
  std::error_code ec;
  // A folder that already exists is no error here.
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path, ec)) {
    problem = "the data folder " + path + " cannot be created" + (ec ? ": " + ec.message() : "");
    return false;
  }
  const fs::path probe = fs::path(path) / ".toys-write-check";
  std::string why;
  // Writing a small file tests the folder itself, where permission bits could mislead, as on a
  // read-only mount.
  if (!eng::AtomicFile::Write(probe, std::string_view("ok"), &why)) {
    problem = "the data folder " + path + " is not writable: " + why;
    return false;
  }
  fs::remove(probe, ec);
  return true;
}

bool StartupChecks::Run(eng::Platform& platform, bool packageGiven, std::string& problem) {
  // A package that was not named on the command line is not looked at.
  if (packageGiven && !CheckPackage(platform.packagePath(), problem)) return false;
  const std::string& data = platform.persistentDataPath();
  if (!CheckDataFolder(data, problem)) return false;
  if (const int cleared = eng::AtomicFile::ClearStale(data); cleared > 0)
    eng::Console::Info("toys: cleared " + std::to_string(cleared) + " files left by interrupted writes");
  return true;
}
