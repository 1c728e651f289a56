/*
 * Holds the string keys by which publishers and listeners on the event buses find each other, plus
 * the content folder and names of the making methods. Nothing here fixes a payload type: sender
 * and receiver must agree on it separately.
 */
#pragma once

namespace Kel {

// Names shared between the making steps, the level helper, the screens and the scene-state
// controller: cross-context bus events first.
struct CrossConst {
  // LvMgr sends the item kind as a std::string of decimal digits, not as a number or an enum.
  static constexpr const char* SHOW_UILIST = "showUIList";
  // Carries a bool. LvMgr both publishes and hears it, and ignores a payload of another type.
  static constexpr const char* SHOW_FINISH = "showFinish";
  static constexpr const char* ITEM_SELECTED = "itemSelected";
  // LvMgr takes this as the button being hidden, whatever the payload.
  static constexpr const char* FINISH_CLICKED = "finishClicked";
  static constexpr const char* SHOW_PROGRESS = "showProgressEvent";
  static constexpr const char* SHOW_SLIDER_RATIO = "showSliderRatio";
  static constexpr const char* SLIDER_RATIO = "sliderRatio";
  static constexpr const char* SHOW_RAVAGE_TIP = "showRavageTip";
  static constexpr const char* RAVAGE_HAND_MOVE = "RavageHandMove";
  static constexpr const char* HIDE_START_DIY_BUTTON = "hideStartDiyButton";
  static constexpr const char* GAME_START = "gameStart";
  static constexpr const char* GAME_OVER = "gameOver";
  static constexpr const char* PLAY_WIN_EFFECT = "playWinEffect";
  static constexpr const char* SHOW_RESULT_VIEW = "ShowResultView";
  static constexpr const char* LOAD_DIY_METHOD = "LoadDiyMethod";
  static constexpr const char* CHANGE_SCENE_PROCESS = "ChangeSceneProcess";
  static constexpr const char* FOCUS_PLAYER_BOARD = "focusPlayerBoard";
  static constexpr const char* SHOW_MAKER_TIPS_VIEW = "showMakerTipsView";
  static constexpr const char* SHOW_BOARD_ARROWS = "showBoardArrows";
  static constexpr const char* BOARD_PLAYER_CLICKED = "boardPlayerClicked";
  // Capitalisation differs from name to name, so use the constant rather than typing the text
  // again.
  static constexpr const char* LOGIC_START = "LogicStart";
  static constexpr const char* SET_ANALYSIS_HTTP = "SetAnalysisHttp";
  static constexpr const char* APPLICATION_FOCUS = "applicationFocus";
  static constexpr const char* APPLICATION_QUIT = "applicationQuit";

  // Game-context bus.
  static constexpr const char* TRY_NEXT = "TryNext";

  // The content folder of the making methods and their names.
  static constexpr const char* DIY_METHOD_BUNDLE = "DiyMethod";
  static constexpr const char* METHOD_SQUISHY = "Squishy";
  static constexpr const char* METHOD_RAVAGE = "Ravage";
};

}  // namespace Kel
