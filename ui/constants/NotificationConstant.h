/*
 * Collects notification names as string constants, so that code using them shares one spelling of
 * each value.
 */
#pragma once

namespace Kel::Game {

// Facade notification names of the framework's screens.
class NotificationConstant {
 public:
  // The value is "ToasetNoti", not the spelling the constant's name suggests; a literal must match
  // it exactly.
  static constexpr const char* TOAST_NOTI = "ToasetNoti";
  // Constant and value are misspelled in different ways, so neither can be derived from the other.
  static constexpr const char* ANNOUCEMNET_NOTI = "AnnoucementNoti";
  static constexpr const char* SERVERLIST_SHOW_ALL_DATA_NOTI = "ServerListShowALLDataNoti";
  static constexpr const char* SERVERLIST_SHOW_RECOMMAND_DATA_NOTI = "ServerListShowRecommandDataNoti";
  static constexpr const char* SERVERLIST_SHOW_SINGLE_DATA_NOTI = "ServerListShowSingleDataNoti";
  static constexpr const char* READY_START_GAME = "ReadyStartGame";
  static constexpr const char* STOP_SOCKET_RECONNECT = "StopSocketReConnect";
  static constexpr const char* OFFLINE_RECONNECT = "OfflineReconnect";
  static constexpr const char* GAME_WIN = "GameWin";
};

}  // namespace Kel::Game
