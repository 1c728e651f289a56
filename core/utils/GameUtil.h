#pragma once

namespace Kel {

// The game's static toolbox: number, angle and colour helpers.
class GameUtil {
 public:
  // An angle above 180 loses one turn (negative angles stay), then keeps two decimals,
  // halves going to the even neighbour.
  static float StandardRot(float value);
};

}  // namespace Kel
