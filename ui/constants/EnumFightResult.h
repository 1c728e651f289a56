#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumFightResult {
 public:
  static constexpr int WIN = 1;
  static constexpr int FAIL = 2;
  static constexpr int ESCAPE = 3;
};

}  // namespace Kel::Game
