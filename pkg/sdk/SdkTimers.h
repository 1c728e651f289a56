#pragma once
#include <functional>

namespace pkg::sdk {

// Delayed actions of the local SDKs, in real (unscaled) seconds of the current engine,
// run from its frame. What a delay was scheduled on goes with its engine.
class SdkTimers {
 public:
  // A delay of 0 or less runs at the next frame, never inside the call.
  static void After(double seconds, std::function<void()> action);
};

}  // namespace pkg::sdk
