#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumBattleSkillCost {
 public:
  static constexpr int NONE = 0;
  static constexpr int HP = 101;
  static constexpr int HP_PERCENT = 102;
  static constexpr int MP = 201;
  static constexpr int MP_PERCENT = 202;
  static constexpr int SP = 301;
  static constexpr int SP_PERCENT = 302;
};

}  // namespace Kel::Game
