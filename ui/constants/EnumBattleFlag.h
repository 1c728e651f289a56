#pragma once
#include <cstdint>

namespace Kel::Game {

// Battle state bits (declared, not used by the game).
class EnumBattleFlag {
 public:
  constexpr explicit EnumBattleFlag(int64_t v) : value(v) {}
  int64_t value;

  static const EnumBattleFlag NONE, DIE, FLY, DODGE, CRIT, AFK, RELIVE, REST, SEAL_PM, SEAL_MAGIC, SEAL_ALL, CHAOS,
      AMNESIA, STEALTH, PERCEIVE, PROTECT, DEFENSE;

  // True when the mask has any bit of the flag.
  friend constexpr bool operator&(int64_t mask, const EnumBattleFlag& flag) { return (mask & flag.value) != 0; }
};

inline constexpr EnumBattleFlag EnumBattleFlag::NONE{1}, EnumBattleFlag::DIE{2}, EnumBattleFlag::FLY{4},
    EnumBattleFlag::DODGE{8}, EnumBattleFlag::CRIT{16}, EnumBattleFlag::AFK{32}, EnumBattleFlag::RELIVE{64},
    EnumBattleFlag::REST{128}, EnumBattleFlag::SEAL_PM{256}, EnumBattleFlag::SEAL_MAGIC{512},
    EnumBattleFlag::SEAL_ALL{1024}, EnumBattleFlag::CHAOS{2048}, EnumBattleFlag::AMNESIA{4096},
    EnumBattleFlag::STEALTH{8192}, EnumBattleFlag::PERCEIVE{16384}, EnumBattleFlag::PROTECT{32768},
    EnumBattleFlag::DEFENSE{65536};

}  // namespace Kel::Game
