#pragma once
#include <string>

#include "core/paths/EnumI18nType.h"
#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

#ifndef KEL_GAMEKEY
#define KEL_GAMEKEY "100_1_1"  // a build setting: three digits, "_", a digit, "_", a digit
#endif

namespace Kel {

// The persistent start-up component: brings the services up in their order and hands over
// to the application facade, and answers the application's pause, focus and quit for the
// whole run. It lives on the shared singleton root, which it names "MonoIniter".
class MonoIniter : public SingletonMonoBehaviorAutoCreateNoDestroy<MonoIniter> {
  ENG_TYPE(MonoIniter, eng::Behaviour)

 public:
  static constexpr const char* CUR_LANGUAGE_TYPE = "CUR_LANGUAGE_TYPE";
  static constexpr const char* EXT_PATH = "/BundleEditing/Ext/";
  static constexpr const char* CONFIG_DB = "Settings/config.db";
  static constexpr int kWorkerThreads = 4;
  static constexpr float kReachabilityGap = 2;

  // Identifies this game to the maker's server (the request identity, ad settings).
  static inline std::string GAMEKEY = KEL_GAMEKEY;
  // The installed package's version; set by the start-up sequence.
  static inline std::string VERSION;

  eng::ScreenOrientation currOrientation = eng::ScreenOrientation::Portrait;

  // Called once, by GameApp.
  void StartGame();

  // The language choice (steps of StartGame, reachable for their tests): the stored choice,
  // else the system language, then the path service for the language whose folder exists.
  void SetCurLanguage();
  void AutoI18nPath();
  void SetI18nPath(EnumI18nType type);
  static EnumI18nType LanguageOfSystem(eng::SystemLanguage language);

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void InitABMgr();
  // The sound manager's clips, effect template and effect pool come from the bundles and
  // pools; the screenshot shutter plays through it.
  static void InstallSoundSources();
  static void OpenConfigDatabase();
  // The preferences on disk match memory, so a process killed right after a pause or quit
  // keeps them.
  static void SavePrefs();
};

}  // namespace Kel
