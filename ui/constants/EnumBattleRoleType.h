#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumBattleRoleType {
 public:
  static constexpr int NONE = 0;
  static constexpr int ROLE = 1;
  static constexpr int PET = 2;
  static constexpr int PARTNER = 3;
  static constexpr int MONSTER = 4;
};

}  // namespace Kel::Game
