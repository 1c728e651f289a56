#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace Kel {

// The start scene's component: registers the game manager, fills the feature switches
// from the function-switch table, keeps the loading screen up until the analytics
// adapters are ready, then applies the switches, asks the maker's server for ad pacing
// when there is an ad service, starts the background music and loads the game scene
// "idle" of the bundle "Level", where it opens the level screen and hands the analysis
// endpoint to the recorder.
class GameStart : public eng::Behaviour {
  ENG_TYPE(GameStart, eng::Behaviour)

 public:
  static constexpr const char* GAME_BUNDLE = "Level";
  static constexpr const char* GAME_SCENE = "idle";
  static constexpr const char* AD_PACING_PATH = "/api/game/gamekey/ad?gamekey=";
  static constexpr const char* ANALYSIS_PATH = "/api/game/analysis/create";
  // The in-game log console on the object "GameApp", switched by the log switch.
  static constexpr const char* LOG_CONSOLE_TYPE = "LogConsole";
  // The looping tune of the whole game, a clip of the bundle "Audio".
  static constexpr const char* BACKGROUND_MUSIC = "bgm";

  bool hasInitComplete = false;
  bool startEnterGame = false;

  void Start() override;
  void Update() override;

  // Copies a pacing reply into the ad manager; a failed request or a code other than 200
  // leaves its defaults.
  static void ApplyAdPacing(const std::string& reply);

 private:
  void EnterGame();
  static void RequestAdPacing();
  static void OnGameSceneLoaded();
};

}  // namespace Kel
