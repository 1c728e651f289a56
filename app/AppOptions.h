#pragma once
#include <optional>
#include <string>

// Command line of the runner: --headless, --frames N, --data DIR, --package FILE.
struct AppOptions {
  bool headless = false;
  int frames = -1;  // run until closed (window) or 600 frames (headless) when negative
  std::string dataDir;
  std::string packagePath;

  // Null (with the reason in `error`) for a bad command line.
  static std::optional<AppOptions> Parse(int argc, char** argv, std::string& error);
};
