#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumBattleOperationModel {
 public:
  static constexpr int NO_AUTO = 1;
  static constexpr int AUTO = 2;
};

}  // namespace Kel::Game
