#pragma once
#include <string>

namespace eng {
class Platform;
}

// What the runner makes sure of before the first frame: the package it was given opens as a
// zip archive, the data folder takes files, and what interrupted writes of an earlier run
// left there is cleared. A problem is a sentence for the user; the runner then exits.
class StartupChecks {
 public:
  // `packageGiven`: whether --package was on the command line (without it the game runs
  // with no package, as the tests do).
  static bool Run(eng::Platform& platform, bool packageGiven, std::string& problem);

  static bool CheckPackage(const std::string& path, std::string& problem);
  static bool CheckDataFolder(const std::string& path, std::string& problem);
};
