#pragma once

namespace Kel::Game {

// Ad kinds (declared; the game does not use them).
class AdType {
 public:
  static constexpr const char* REWARD_AD = "REWARD_AD";
  static constexpr const char* INTER_AD = "INTER_AD";
};

}  // namespace Kel::Game
