/*
 * Groups event names as compile-time strings reached through the class name, with no object
 * needed.
 */
#pragma once

namespace Kel::Game {

// Screen event names (declared, not used).
class CommonConst {
 public:
  static constexpr const char* START_GAME = "startGame";
  static constexpr const char* RESULT_VIEW_CALLBACK = "resultViewCallback";
  static constexpr const char* RESET_LEVEL_VIEW = "resetLevelView";
  static constexpr const char* RESET_CUR_PROGRESS = "resetCurProgress";
  static constexpr const char* RESET_SPINE_ANI = "resetSpineAni";
  // The value shares the constant's unusual spelling, so text compared with it must be spelled
  // "levelFialedEvent" too.
  static constexpr const char* LEVEL_FIALED_EVENT = "levelFialedEvent";
  static constexpr const char* CLEAR_SOUND_EFFECT = "clearSoundEffect";
  static constexpr const char* SELECT_RIGHT_EVENT = "selectRightEvent";
};

}  // namespace Kel::Game
