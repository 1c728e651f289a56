#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class Camera;
class Canvas;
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
  // Where a world position shows on a canvas: for an overlay canvas the world camera's
  // screen point; for any other, that point in the canvas rectangle's local space as seen
  // through uiCam. Without a world camera or canvas, zero.
  static eng::Vector2 WorldToUGUIPos(const eng::Camera* worldCam, const eng::Vector3& targetWorldPos,
                                     const eng::Canvas* canvas, const eng::Camera* uiCam);
  // World distance between the screen points (0, 0) and (1, 0), or (0, 1), placed
  // `distance` in front of the camera.
  static float UnitsWidthPerPixel(const eng::Camera* camera, float distance);
  static float UnitsHeightPerPixel(const eng::Camera* camera, float distance);
};

}  // namespace Kel
