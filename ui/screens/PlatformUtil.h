#pragma once

namespace Kel::Game {

class PlatformUtil {
 public:
  // The fixed platform number of this build (nothing calls it).
  static int GetCurrentPlatform() { return 4; }
};

}  // namespace Kel::Game
