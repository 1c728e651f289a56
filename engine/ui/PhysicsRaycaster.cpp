#include "engine/ui/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace eng {

ENG_REGISTER(PhysicsRaycaster) { PhysicsRaycaster::DescribeFields(b); }

void PhysicsRaycaster::DescribeFields(TypeBuilder<PhysicsRaycaster>& b) {
  b.Field("eventMask", &PhysicsRaycaster::eventMask_);
}

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
  Camera* camera = eventCamera();
  if (!camera || !isActiveAndEnabled() || !camera->isActiveAndEnabled()) return;
  if (!camera->pixelRect().Contains(screenPoint)) return;
  const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  RaycastHit hit;
  if (!Physics::Raycast(ray, hit, camera->farClipPlane(), camera->cullingMask() & eventMask_)) return;
  Collider* collider = hit.collider.get();
  if (!collider) return;
  RaycastResult r;
  r.gameObject = collider->gameObject();
  r.camera = camera;
  r.screenPosition = screenPoint;
  r.worldPosition = hit.point;
  results.push_back(r);
}

void PhysicsRaycaster::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() > b->depth(); });
  for (Camera* camera : cameras)
    if (const PhysicsRaycaster* raycaster = camera->GetComponent<PhysicsRaycaster>())
      raycaster->Raycast(screenPoint, results);
}

}  // namespace eng
