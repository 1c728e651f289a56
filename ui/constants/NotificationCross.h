/*
 * Holds event names as plain string constants, used through the class without an instance.
 */
#pragma once

namespace Kel::Game {

// Names on the cross-context event bus.
class NotificationCross {
 public:
  static constexpr const char* SOUND_MUTE_VALUE = "SoundMuteValue";
  static constexpr const char* SET_CHANNEL = "SetChannel";
  static constexpr const char* SET_ANALYSIS_HTTP = "SetAnalysisHttp";
  static constexpr const char* SET_DIALOG_DATA = "SetDialogData";
  // Unlike the others here, this value starts with a small letter.
  static constexpr const char* IS_SHOW_DIALOG = "isShowDialog";
};

}  // namespace Kel::Game
