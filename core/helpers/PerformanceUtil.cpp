/*
 * Sorts the device into a performance tier from its graphics vendor, processor count and memory,
 * and keeps the answer in a static in which kNone means "not computed yet".
 */
#include "core/helpers/PerformanceUtil.h"

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {

DevicePerformanceLevel PerformanceUtil::GetDevicePerformanceLevel() {
  if (m_s_curr_lv == DevicePerformanceLevel::kNone) {
    const eng::Platform& p = eng::Engine::Current().platform();
    m_s_curr_lv = CalDevicePerformanceLevel(p.graphicsDeviceVendorID(), p.processorCount(), p.systemMemorySize());
  }
  return m_s_curr_lv;
}

DevicePerformanceLevel PerformanceUtil::CalDevicePerformanceLevel(int graphicsVendorId, int processorCount,
                                                                  int memoryMB) {
  // Tested before memory, so four processors with 8000 MB still give low. Past this line, 4000 to
  // 5999 MB inclusive is mid.
  if (graphicsVendorId == 0x8086 || processorCount < 5) return DevicePerformanceLevel::kLow;
  if (memoryMB > 5999) return DevicePerformanceLevel::kHigh;
  if (memoryMB < 4000) return DevicePerformanceLevel::kLow;
  return DevicePerformanceLevel::kMid;
}

}  // namespace Kel
