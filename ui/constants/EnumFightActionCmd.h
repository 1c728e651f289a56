#pragma once

namespace Kel::Game {

// Fight action names (declared, not used).
class EnumFightActionCmd {
 public:
  static constexpr const char* CastMove = "CastMove";
  static constexpr const char* CastInsitu = "CastInsitu";
  static constexpr const char* CastMirrorImage = "CastMirrorImage";
  static constexpr const char* CastMissile = "CastMissile";
};

}  // namespace Kel::Game
