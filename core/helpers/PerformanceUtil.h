#pragma once

namespace Kel {

enum class DevicePerformanceLevel { kNone = 0, kLow = 1, kMid = 2, kHigh = 3 };

class PerformanceUtil {
 public:
  // Computed once, on the first call, from the current engine's device facts.
  static DevicePerformanceLevel GetDevicePerformanceLevel();
  // The rule itself: an Intel graphics device (vendor 0x8086) or fewer than five
  // processors is low; otherwise above 5999 MB of memory is high, below 4000 low, else mid.
  static DevicePerformanceLevel CalDevicePerformanceLevel(int graphicsVendorId, int processorCount, int memoryMB);
  static void ResetForTests() { m_s_curr_lv = DevicePerformanceLevel::kNone; }

 private:
  static inline DevicePerformanceLevel m_s_curr_lv = DevicePerformanceLevel::kNone;
};

}  // namespace Kel
