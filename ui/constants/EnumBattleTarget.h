#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumBattleTarget {
 public:
  static constexpr int ENEMY = 101;
  static constexpr int FRIEND = 201;
  static constexpr int ME = 202;
  static constexpr int OTHER = 203;
  static constexpr int ANYONE = 301;
};

}  // namespace Kel::Game
