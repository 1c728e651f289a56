#pragma once

namespace Kel {

// The guide types the making steps show (guide items of the level screen's page).
struct GameTutorialType {
  static constexpr const char* Drag = "drag";
  static constexpr const char* Down = "down";
  static constexpr const char* Click = "click";
  static constexpr const char* DragSculpt = "dragSculpt";
  static constexpr const char* DragRavage = "dragRavage";
  // A hidden hint shown with a wait comes back after this many seconds without a press.
  static constexpr float kWaitSeconds = 5;
};

}  // namespace Kel
