#pragma once

namespace Kel {

// Remembers the reset of every singleton type that has held an instance, so that tests can
// forget them all at once (ResetCoreServicesForTests).
class SingletonRegistry {
 public:
  static void Register(void (*reset)());
  static void ResetAll();
};

}  // namespace Kel
