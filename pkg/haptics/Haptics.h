#pragma once
#include <cstdint>
#include <vector>

#include "pkg/haptics/HapticPreset.h"

namespace pkg::haptics {

// Preset vibration patterns played on the current engine's vibrator (which only records
// them). The service has one global switch, per engine, on at start.
class Haptics {
 public:
  // Off/on times in milliseconds, the vibrator's pattern form (starting with a pause).
  static const std::vector<int64_t>& Pattern(HapticPreset preset);
  // False when the service is switched off or the device has no vibrator.
  static bool Play(HapticPreset preset);
  static bool enabled();
  static void SetEnabled(bool enabled);
};

}  // namespace pkg::haptics
