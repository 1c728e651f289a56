#pragma once
#include <optional>
#include <string>

// Command line of the runner; see Usage().
struct AppOptions {
  bool headless = false;
  int frames = -1;  // run until closed (window) or 600 frames (headless) when negative
  std::string dataDir;
  std::string packagePath;
  std::string screenshotPath;  // PNG of the screen after the last frame
  std::string recordPath;      // pointer input of a windowed session, written at the end
  std::string replayPath;      // pointer input fed back at its frames
  std::string untilScene;      // stop after the first frame in which this scene is active
  bool offline = false;        // the network counts as not reachable
  int ravagePlayer = -1;       // the saved toy to squeeze once the making room is ready

  // Null (with the reason in `error`) for a bad command line.
  static std::optional<AppOptions> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
};
