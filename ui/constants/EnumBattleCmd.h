/*
 * Gives battle commands fixed int values, running from 1 to 10 and then 100 and 101; being plain
 * ints, they need no cast.
 */
#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumBattleCmd {
 public:
  static constexpr int ATTACK = 1;
  static constexpr int DEFEND = 2;
  static constexpr int MAGIC = 3;
  static constexpr int ITEM = 4;
  static constexpr int TRICK = 5;
  static constexpr int TRUMP = 6;
  static constexpr int PROTECT = 7;
  static constexpr int CALL = 8;
  static constexpr int ESCAPE = 9;
  static constexpr int CAPTURE = 10;
  static constexpr int SKILLCOST = 100;
  static constexpr int DOT_HOT = 101;
};

}  // namespace Kel::Game
