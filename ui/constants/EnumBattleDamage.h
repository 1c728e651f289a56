#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumBattleDamage {
 public:
  static constexpr int NONE = 0;
  static constexpr int PHYSICAL = 1;
  static constexpr int MAGIC = 2;
  static constexpr int HEAL = 3;
  static constexpr int MPDAMAGE = 4;
  static constexpr int SPDAMAGE = 5;
};

}  // namespace Kel::Game
