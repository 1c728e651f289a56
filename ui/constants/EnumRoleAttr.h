#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumRoleAttr {
 public:
  static constexpr int HP = 1;
  static constexpr int MP = 2;
  static constexpr int SP = 3;
};

}  // namespace Kel::Game
