#pragma once

namespace Kel::Game {

// Game-flow names the screens publish and the game manager handles.
class NotificationHotfix {
 public:
  static constexpr const char* TRY_NEXT = "TryNext";
  static constexpr const char* TRY_AGAIN = "TryAgain";
  static constexpr const char* TRY_BACK = "TryBack";
};

}  // namespace Kel::Game
