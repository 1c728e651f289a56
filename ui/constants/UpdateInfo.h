/*
 * Builds request addresses by joining a fixed path to URLConst::BaseAddress() at each call. A base
 * set later with SetBaseAddress therefore shows in the next call, while strings already returned
 * keep the old one. The paths begin with a slash, so the base is expected without one at its end:
 * a base ending in "/" would give "//api/game/...".
 */
#pragma once
#include <string>

#include "ui/constants/URLConst.h"

namespace Kel::Game {

// Request addresses: the server's base address followed by a path. Those ending in
// "gamekey=" are followed by the game key.
class UpdateInfo {
 public:
  static constexpr const char* VERSION_UPDATE_PATH = "/api/game/version?gamekey=";
  static constexpr const char* CONFIG_UPDATE_PATH = "/api/game/config?gamekey=";
  static constexpr const char* SERVER_PATH = "/api/game/server?gamekey=";
  static constexpr const char* ANNOUNCEMENET_PATH = "/api/game/note?gamekey=";
  // Ends at the "?", so the caller appends the whole query, parameter names included; the two
  // account_data paths work the same way.
  static constexpr const char* ACCOUNT_LOGIN_PATH = "/api/game/login?";
  static constexpr const char* SEVERS_ALREADY_LOGINED_PATH = "/api/game/account_data/get?";
  static constexpr const char* SERVER_TO_LOGIN_PATH = "/api/game/account_data/append?";
  static constexpr const char* SWITCH_PATH = "/api/game/switch?gamekey=";
  // The first "gamekey" is a literal part of the path; the key itself goes after the "=".
  static constexpr const char* AD_PATH = "/api/game/gamekey/ad?gamekey=";

  static std::string VERSION_UPDATE_URL() { return URLConst::BaseAddress() + VERSION_UPDATE_PATH; }
  static std::string CONFIG_UPDATE_URL() { return URLConst::BaseAddress() + CONFIG_UPDATE_PATH; }
  static std::string SERVER_URL() { return URLConst::BaseAddress() + SERVER_PATH; }
  static std::string ANNOUNCEMENET_URL() { return URLConst::BaseAddress() + ANNOUNCEMENET_PATH; }
  static std::string ACCOUNT_LOGIN_URL() { return URLConst::BaseAddress() + ACCOUNT_LOGIN_PATH; }
  static std::string SEVERS_ALREADY_LOGINED() { return URLConst::BaseAddress() + SEVERS_ALREADY_LOGINED_PATH; }
  static std::string SERVER_TO_LOGIN() { return URLConst::BaseAddress() + SERVER_TO_LOGIN_PATH; }
  static std::string SWITCH_URL() { return URLConst::BaseAddress() + SWITCH_PATH; }
  static std::string AD_URL() { return URLConst::BaseAddress() + AD_PATH; }
};

}  // namespace Kel::Game
