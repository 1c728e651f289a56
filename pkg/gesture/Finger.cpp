/*
 * Projects a finger's screen positions into the world through the given camera or the main one.
 * The three world positions share ToWorld and differ only in the screen point they start from.
 */
#include "pkg/gesture/Finger.h"

#include "engine/console/Console.h"
#include "engine/render/Camera.h"

namespace pkg::gesture {
namespace {

eng::Camera* Resolve(eng::Camera* camera) {
  if (camera) return camera;
  if (eng::Camera* main = eng::Camera::main()) return main;
  eng::Console::Warning("Finger: there is no camera to see the finger through");
  return nullptr;
}

eng::Vector3 ToWorld(const eng::Vector2& screen, float distance, eng::Camera* camera) {
  eng::Camera* cam = Resolve(camera);
  return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, distance}) : eng::Vector3::zero();
}

}  // namespace

eng::Ray Finger::GetRay(eng::Camera* camera) const {
  eng::Camera* cam = Resolve(camera);
  return cam ? cam->ScreenPointToRay({screenPosition.x, screenPosition.y, 0}) : eng::Ray();
}

eng::Vector3 Finger::GetWorldPosition(float distance, eng::Camera* camera) const {
  return ToWorld(screenPosition, distance, camera);
}

// The earlier screen point is seen through the camera as it stands now, so a camera move between
// the frames does not show in the difference from GetWorldPosition.
eng::Vector3 Finger::GetLastWorldPosition(float distance, eng::Camera* camera) const {
  return ToWorld(lastScreenPosition, distance, camera);
}

eng::Vector3 Finger::GetStartWorldPosition(float distance, eng::Camera* camera) const {
  return ToWorld(startScreenPosition, distance, camera);
}

}  // namespace pkg::gesture
