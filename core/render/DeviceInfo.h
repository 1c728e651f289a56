#pragma once
#include <string>

namespace Kel {

// Read-only device facts of the current engine's platform.
class DeviceInfo {
 public:
  static bool NetAvailable();
  // Reachable through a local-area network (not the carrier's data network).
  static bool IsWifi();
  static std::string GetSystemLanguage();
  static std::string UUID();
  static std::string DeviceModel();
  static std::string SystemVersion();
  static std::string DeviceType() { return "Android"; }
};

}  // namespace Kel
