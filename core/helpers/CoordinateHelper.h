#pragma once
#include "engine/math/Vector3.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace Kel {

// Conversions between screen and world positions.
class CoordinateHelper {
 public:
  // Where the camera's ray through the screen point meets the plane through the
  // follower's position facing the camera's forward axis. A ray parallel to that plane
  // never meets it: the follower's own position is answered and the case logged.
  static eng::Vector3 WorldFollowMousePos(const eng::Transform* follower, const eng::Camera* renderCam,
                                          const eng::Vector3& mousePosition);
  // World distance between the screen points (0, 0) and (1, 0), or (0, 1), placed
  // `distance` in front of the camera.
  static float UnitsWidthPerPixel(const eng::Camera* camera, float distance);
  static float UnitsHeightPerPixel(const eng::Camera* camera, float distance);
};

}  // namespace Kel
