#pragma once
#include "engine/object/Ref.h"

namespace eng {
class Transform;
}

namespace Kel {

class Player;

// One slot of the board of made toys: its number, the toy it shows and its figure.
struct BoardPoint {
  int pointIdx = 0;
  int playerIdx = 0;  // index into the board's toys
  eng::Ref<eng::Transform> point;
  eng::Ref<Player> player;  // none until the slot has been in view
};

}  // namespace Kel
