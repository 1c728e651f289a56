/*
 * Gives the ad events their names as compile-time strings, each value spelled exactly like its
 * constant. Using the constants lets the compiler catch a misspelled name, which a bare string
 * would hide.
 */
#pragma once

namespace Kel {

class AdEvent {
 public:
  static constexpr const char* LEVEL_RESULT_COIN_AD = "LEVEL_RESULT_COIN_AD";
  static constexpr const char* GET_NEW_CAR_SKIN_AD = "GET_NEW_CAR_SKIN_AD";
  static constexpr const char* LEVEL_GUIDE_AD = "LEVEL_GUIDE_AD";
  static constexpr const char* LEVEL_SKIP_AD = "LEVEL_SKIP_AD";
  static constexpr const char* GET_KEY_AD = "GET_KEY_AD";
  static constexpr const char* SHOP_COIN_AD = "SHOP_COIN_AD";
  static constexpr const char* LEVEL_NEXT_AD = "LEVEL_NEXT_AD";
  static constexpr const char* TIME_PLAY_AD = "TIME_PLAY_AD";
  static constexpr const char* LUCKY_BOX_AD = "LUCKY_BOX_AD";
};

}  // namespace Kel
