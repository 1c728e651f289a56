#pragma once
#include <functional>

#include "engine/math/Vector3.h"

namespace pkg::vcam {
class VirtualCamera;
}

namespace Kel {

// What the scene-state controller and the level screen ask of the board of made toys in
// the making room. The board component implements it; the controller's field
// diyPlayerBoard names that component in the scene.
class IDiyPlayerBoard {
 public:
  virtual ~IDiyPlayerBoard() = default;
  // Fills the board with the saved workers.
  virtual void Refresh() = 0;
  // Brings the view to the board at once.
  virtual void ForceFocus() = 0;
  // True while the player looks at the board (its look mode).
  virtual bool IsLook() const = 0;
  // True when the screen point (pixels) hits the board.
  virtual bool Raycast(const eng::Vector3& screenPoint) = 0;
  // Leaves the board for the view of vcam; onComplete runs when the camera has arrived.
  virtual void Back(pkg::vcam::VirtualCamera* vcam, std::function<void()> onComplete) = 0;
  // Shows the next page of toys to the left (-1) or to the right (+1).
  virtual void MoveBoard(int direction) = 0;
  // Where the board's arrows stand, in world space.
  virtual eng::Vector3 GetArrowPosition() const = 0;
};

}  // namespace Kel
