#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pkg/sdk/SdkCall.h"

namespace pkg::sdk {

// The publisher's SDK as a local stand-in: it records every call and reports ready after
// `readyDelay` real seconds from Initialize, or, with `scriptedReadiness`, only when a test
// calls MarkReady. Nothing leaves the machine. One per engine.
class PublisherSdk {
 public:
  struct Options {
    double readyDelay = 0.3;
    bool scriptedReadiness = false;
  };
  static Options& options();

  // A listener added once the SDK is ready is called at once.
  static void AddReadyListener(std::function<void()> listener);
  static void Initialize();
  static bool isReady();
  // Ready now, listeners told (once); for scripted readiness.
  static void MarkReady();

  static void LevelStarted(int level, const std::string& data, const std::string& text);
  static void LevelCompleted(int level, const std::string& data, const std::string& text);
  static void LevelFailed(int level, const std::string& data, const std::string& text);

  static const std::vector<SdkCall>& calls();
  static void ClearCalls();
};

}  // namespace pkg::sdk
