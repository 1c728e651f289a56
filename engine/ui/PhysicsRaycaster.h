#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class Camera;

// Lets the event system hit world objects: put beside a camera, it adds the nearest
// collider under the pointer (on the camera's culling mask and the event mask) to the hits,
// behind every UI element, so world objects get pointer and drag events too.
class PhysicsRaycaster : public Behaviour {
  ENG_TYPE(PhysicsRaycaster, Behaviour)

 public:
  int eventMask() const { return eventMask_; }
  void SetEventMask(int mask) { eventMask_ = mask; }
  Camera* eventCamera() const;

  // Appends the nearest hit at the screen point, if any.
  void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;
  // The hits of every enabled raycaster, cameras drawn last first.
  static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);

  static void DescribeFields(TypeBuilder<PhysicsRaycaster>& b);

 private:
  int eventMask_ = Physics::kAllLayers;
};

}  // namespace eng
