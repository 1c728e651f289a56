/*
 * Holds shared names as compile-time strings, so that sender and listener use the same text. Most
 * values are the constant's name in camel case: START_CHECK_UPDATE becomes "startCheckUpdate".
 * Since events are matched by such text, changing a value affects any place that spells it out by
 * hand, and two constants must not share one value.
 */
#pragma once

namespace Kel {

// Notification and event names shared by the start-up, update, sound and screens.
class CommonConst {
 public:
  // A layer name and not an event; it must match the layer's spelling exactly, capital letter
  // included.
  static constexpr const char* SPLITTER_LAYER = "Splitter";
  static constexpr const char* START_RELEASE = "startRelease";
  static constexpr const char* FINISH_RELEASE = "finishRelease";
  // The constant has an extra E that its value lacks; the value is the text that counts.
  static constexpr const char* RELEASEING = "releasing";
  static constexpr const char* START_CHECK_UPDATE = "startCheckUpdate";
  static constexpr const char* CHECK_UPDATE_FINISH = "checkUpdateFinish";
  static constexpr const char* START_DOWNLOAD_META = "startDownloadMeta";
  // Carries an UpdateDataEntity, so a listener can read a text and an optional error from it.
  static constexpr const char* META_DOWNLOAD_FINISH = "metaDownloadFinish";
  static constexpr const char* ENTER_GAME = "enterGame";
  static constexpr const char* START_DOWNLOAD = "startDownload";
  static constexpr const char* KEEP_DOWNLOAD = "keepDownload";
  static constexpr const char* DOWNLOAD_SINGLE_PROGRESS = "downloadSingleProgress";
  static constexpr const char* DOWNLOAD_FINISH = "downloadFinish";
  static constexpr const char* START_UNZIP = "startUnzip";
  static constexpr const char* KEEP_UNZIP = "keepUnzip";
  static constexpr const char* UNZIP_SINGLE_PROGRESS = "unzipSingleProgress";
  static constexpr const char* UNZIP_FINISH = "unzipFinish";
  static constexpr const char* PREPARE_GAME = "prepareGame";
  static constexpr const char* ON_MAP_STATE = "onMapState";
  static constexpr const char* ON_ENTER_GAME = "onEnterGame";
  static constexpr const char* ON_LEVEL_LOADED = "onLevelLoaded";
  static constexpr const char* ON_MENU_PLAY = "onMenuPlay";
  static constexpr const char* ON_MENU_COMPLETE = "onMenuComplete";
  static constexpr const char* ON_START_PLAY = "onStartPlay";
  static constexpr const char* ON_WIN = "onWin";
  static constexpr const char* ON_LOSE = "onLose";
  static constexpr const char* FIRST_INIT = "firstInit";
  static constexpr const char* INIT_LEVEL = "initLevel";
  // MonoIniter publishes this one without an argument, so a listener must be registered for no
  // argument.
  static constexpr const char* APPLICATION_QUIT = "applicationQuit";
  // Sent with a bool, true when the application gains focus and false when it loses it.
  static constexpr const char* APPLICATION_FOCUS = "applicationFocus";
  // Sent with a bool for both directions: true on pause, false on resume.
  static constexpr const char* APPLICATION_PAUSE = "applicationPause";
  static constexpr const char* CLEAR_SOUND_EFFECT = "clearSoundEffect";
  static constexpr const char* PAUSE_SOUND = "pauseSound";
  static constexpr const char* RESUME_SOUND = "resumeSound";
};

}  // namespace Kel
