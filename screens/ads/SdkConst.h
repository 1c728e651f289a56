/*
 * Gathers fixed string names as compile-time constants, so that code which raises a name and code
 * which waits for it can share one spelling. It holds no state and needs no instance.
 */
#pragma once

namespace Kel {

// Event names of the ad and analytics layer.
struct SdkConst {
  static constexpr const char* SET_CHANNEL = "SetChannel";
  static constexpr const char* SET_ANALYSIS_HTTP = "SetAnalysisHttp";
  // The values mix letter cases, as in curSmallLvChange and CurLevel, and a text comparison tells
  // them apart.
  static constexpr const char* CUR_SMALL_LV_CHANGE = "curSmallLvChange";
  static constexpr const char* LEVEL_FINISH = "levelFinish";
  static constexpr const char* RESULT_VIEW_CALLBACK = "resultViewCallback";
  static constexpr const char* AD_NOT_READY = "adNotReady";
  static constexpr const char* EVENT_START_LEVEL = "event_start_level";
  static constexpr const char* EVENT_PASS_LEVEL = "event_pass_level";
  static constexpr const char* EVENT_PLAY_REWARD = "event_play_reward";
  // The value has no event_ prefix, unlike the three constants above it.
  static constexpr const char* EVENT_REWARD_TYPE = "reward_type";
  static constexpr const char* RANDOM_REWARD_EVENT = "randomRewardEvent";
  static constexpr const char* INIT_LEVEL_DATA = "InitLevelData";
  static constexpr const char* AUTO_CLICK_SELECT = "AutoClickSelect";
  static constexpr const char* INTERSTITIAL_LIMIT_LV = "InterstitialLimitLv";
  static constexpr const char* CUR_LEVEL = "CurLevel";
  static constexpr const char* INIT_SDK_EVENT = "InitSdkEvent";
};

}  // namespace Kel
