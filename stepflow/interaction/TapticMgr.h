#pragma once

namespace Kel {

// The entry to a phone's haptic engine. This platform has none: every request does
// nothing and IsSupport answers false.
class TapticMgr {
 public:
  enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };
  enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2 };

  static void Notification(NotificationFeedback) {}
  static void Impact(ImpactFeedback) {}
  static void Selection() {}
  static bool IsSupport() { return false; }
};

}  // namespace Kel
