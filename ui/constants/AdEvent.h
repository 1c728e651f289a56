#pragma once

namespace Kel::Game {

// Ad event names, each equal to its own name (declared, not used).
class AdEvent {
 public:
  static constexpr const char* LEVEL_RESULT_COIN_AD = "LEVEL_RESULT_COIN_AD";
  static constexpr const char* FREE_REPLAY_PROGRESS = "FREE_REPLAY_PROGRESS";
  static constexpr const char* FIRST_LEVEL_FAILED = "FIRST_LEVEL_FAILED";
  static constexpr const char* FAILED_REPLAY_EVENT = "FAILED_REPLAY_EVENT";
  static constexpr const char* PASS_LEVEL_EVENT = "PASS_LEVEL_EVENT";
  static constexpr const char* GET_KEY_AD = "GET_KEY_AD";
};

}  // namespace Kel::Game
