#pragma once

namespace Kel {

// Feature switch ids of the function-switch table; a state of 1 means on.
struct SwitchState {
  static constexpr int LOG = 1;         // the in-game log console
  static constexpr int ADS = 2;         // skip ads
  static constexpr int VALID = 3;       // the game may be entered
  static constexpr int FEEDBACK = 5;    // the rating prompt is shown
  static constexpr int FBANALYSIS = 6;
};

}  // namespace Kel
