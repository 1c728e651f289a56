/*
 * Holds notification names as string constants that can be used without an instance. AppFacade
 * registers commands for some of the same values, but spells them as literals in its own table, so
 * a changed value here must be changed there too.
 */
#pragma once

namespace Kel::Game {

// Command and update-flow notification names.
class CmdConstant {
 public:
  static constexpr const char* androidBack = "AndroidBack";
  static constexpr const char* loginGameServerOK = "loginGameServerOK";
  static constexpr const char* loginGameServerError = "loginGameServerError";
  static constexpr const char* ANNOUCEMENT_REQUEST = "AnnouncementRequest";
  // The value orders its words differently from the constant's name, so search for both when
  // tracing this notification.
  static constexpr const char* START_SERVERS_LISTS_REQUEST = "StartRequestServersLists";
  static constexpr const char* STOP_SERVERS_LISTS_REQUEST = "StopRequestServersLists";
  // AppFacade binds this value to GameConfigRequestCommand; the value has no "Start" in it, unlike
  // the constant's name.
  static constexpr const char* START_GAME_CONFIG_REQUEST = "GameConfigRequest";
  static constexpr const char* START_RELEASE = "startRelease";
  static constexpr const char* FINISH_RELEASE = "finishRelease";
  static constexpr const char* RELEASEING = "releasing";
  // AppFacade binds this value to StartCheckUpdateCommand, and the next one to
  // FinishVersionUpdateCommand.
  static constexpr const char* START_CHECK_UPDATE = "startCheckUpdate";
  static constexpr const char* CHECK_UPDATE_FINISH = "checkUpdateFinish";
  static constexpr const char* START_DOWNLOAD_META = "startDownloadMeta";
  static constexpr const char* META_DOWNLOAD_FINISH = "metaDownloadFinish";
  // Bound to EnterGameCommand in AppFacade.
  static constexpr const char* ENTER_GAME = "enterGame";
  static constexpr const char* START_DOWNLOAD = "startDownload";
  static constexpr const char* KEEP_DOWNLOAD = "keepDownload";
  static constexpr const char* DOWNLOAD_SINGLE_PROGRESS = "downloadSingleProgress";
  static constexpr const char* DOWNLOAD_FINISH = "downloadFinish";
  static constexpr const char* START_UNZIP = "startUnzip";
  static constexpr const char* KEEP_UNZIP = "keepUnzip";
  static constexpr const char* UNZIP_SINGLE_PROGRESS = "unzipSingleProgress";
  static constexpr const char* UNZIP_FINISH = "unzipFinish";
  static constexpr const char* DESTROY_ITEM = "destroyItem";
  static constexpr const char* ADD_SCORE = "addScore";
  static constexpr const char* LIMIT_CHANGE = "limitChange";
  static constexpr const char* SPAWN_AI_ENEMY = "spawnAiEnemy";
  static constexpr const char* SPAWN_HERO = "spawnHero";
};

}  // namespace Kel::Game
