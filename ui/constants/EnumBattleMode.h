#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumBattleMode {
 public:
  static constexpr int INIT = 1;
  static constexpr int PLAY = 2;
  static constexpr int CMD = 3;
  static constexpr int END = 4;
};

}  // namespace Kel::Game
