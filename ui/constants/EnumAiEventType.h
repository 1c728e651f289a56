#pragma once

namespace Kel::Game {

// Battle constants (declared, not used by the game).
class EnumAiEventType {
 public:
  static constexpr int NONE = 0;
  static constexpr int ESCAPE = 1;
  static constexpr int CALL_SELF = 2;
  static constexpr int CALL_ENEMY = 3;
  static constexpr int TRANSFIGURATION = 4;
};

}  // namespace Kel::Game
