#pragma once
#include "engine/math/Vector3.h"

namespace Kel {

// What the scene-state controller asks of the idle world's camera handling: the pinch and
// drag of the idle camera, and the drag camera it moves (whose moves are held inside its
// rectangle). The pinch component implements it; the controller's field PinchCameraMove
// names that component in the scene.
class ICameraPinch {
 public:
  virtual ~ICameraPinch() = default;
  // Pinch and drag on (true) or off.
  virtual void ImprisonCamera(bool isShow) = 0;
  virtual eng::Vector3 DragCameraPosition() const = 0;
  // Moves the drag camera, held inside its rectangle.
  virtual void SetCameraPos(const eng::Vector3& position) = 0;
};

}  // namespace Kel
