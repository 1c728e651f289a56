/*
 * Finds world objects under a screen point. Raycast sends one ray through the camera on its own
 * object and appends at most one hit; RaycastAll does this for each active camera that carries a
 * raycaster, greatest depth first, so the order of the results follows the cameras.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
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
  // The ray ends at the far plane and sees only layers in both masks: 0b0110 and 0b0011 leave
  // 0b0010.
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
  // Deepest first, ties in the order enabled. A game has a few cameras: they are sorted on
  // the stack (a held finger raycasts every frame), and only many go to the heap.
  constexpr size_t kLocal = 16;
  Camera* local[kLocal];
  std::vector<Camera*> many;
  size_t count = 0;
  // count keeps rising after the array is full, which is how the next line knows that it
  // overflowed.
  for (Camera* c : RenderContext::Get().cameras)
    if (c->isActiveAndEnabled() && count++ < kLocal) local[count - 1] = c;
  if (count > kLocal) many = Camera::allCameras();
  Camera** cameras = count > kLocal ? many.data() : local;
  // An insertion sort; the strict comparison never swaps equal depths, which keeps ties in order.
  for (size_t i = 1; i < count; ++i)
    for (size_t j = i; j > 0 && cameras[j]->depth() > cameras[j - 1]->depth(); --j) std::swap(cameras[j], cameras[j - 1]);
  for (size_t i = 0; i < count; ++i)
    if (const PhysicsRaycaster* raycaster = cameras[i]->GetComponent<PhysicsRaycaster>())
      raycaster->Raycast(screenPoint, results);
}

}  // namespace eng
