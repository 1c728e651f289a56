#pragma once
#include <memory>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class Camera;
}

namespace pkg::gesture {

// One finger on the screen (or the mouse, finger 0, while its left button is held), as the
// gesture service sees it in the current frame. Positions are screen pixels, y up from the
// bottom. The service makes a new finger for every touch and drops it the frame after it
// lifted, so a kept FingerPtr stays valid but stops changing; callers may also make their
// own (a simulated finger) and move it by hand.
class Finger {
 public:
  int index = 0;       // the engine's finger id; 0 for the mouse
  float age = 0;       // seconds since it went down, unscaled
  bool set = false;    // on the screen this frame
  bool lastSet = false;  // on the screen the frame before
  bool tap = false;    // lifted this frame soon and near enough to where it went down
  bool startedOverGui = false;  // it went down over a UI element
  bool isOverGui = false;       // it is over a UI element this frame
  eng::Vector2 startScreenPosition;
  eng::Vector2 lastScreenPosition;
  eng::Vector2 screenPosition;

  bool Down() const { return set && !lastSet; }  // went down this frame
  bool Up() const { return !set && lastSet; }    // lifted this frame
  eng::Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
  eng::Vector2 ScreenDeltaFromStart() const { return screenPosition - startScreenPosition; }

  // Through the camera (the main camera when null); a missing camera is logged and gives a
  // ray from the origin along +z, and zero world positions.
  eng::Ray GetRay(eng::Camera* camera = nullptr) const;
  // The finger's point `distance` in front of the camera (camera-space depth).
  eng::Vector3 GetWorldPosition(float distance, eng::Camera* camera = nullptr) const;
  eng::Vector3 GetLastWorldPosition(float distance, eng::Camera* camera = nullptr) const;
  eng::Vector3 GetStartWorldPosition(float distance, eng::Camera* camera = nullptr) const;
};

using FingerPtr = std::shared_ptr<Finger>;
using FingerList = std::vector<FingerPtr>;

}  // namespace pkg::gesture
