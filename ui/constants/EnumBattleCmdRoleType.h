#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumBattleCmdRoleType {
 public:
  static constexpr int ROLE = 1;
  static constexpr int PET = 2;
};

}  // namespace Kel::Game
