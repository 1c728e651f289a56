#pragma once
#include <cstdint>
#include <vector>

namespace Kel {

// The thin wrapper over the device's vibrator: here the platform's vibrator service of
// the current engine, which records each request instead of reaching a device.
class Vibrate {
 public:
  bool HasVibrator() const;
  void DoVibrate(int64_t milliseconds);
  // On/off times in milliseconds, repeating from index `repeat` (-1: once).
  void DoVibrate(const std::vector<int64_t>& pattern, int repeat);
  // The device's own default vibration.
  void DoVibrate();
  void CancelVibrate();
};

}  // namespace Kel
