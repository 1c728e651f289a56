#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace eng {

class Camera;
class GraphicRaycaster;

// One UI element under a pointer. `order` is the element's place in the drawing order
// of all canvases: a higher order is drawn later, so it is on top.
struct RaycastResult {
  Ref<GameObject> gameObject;
  GraphicRaycaster* module = nullptr;  // valid during the raycast that produced it
  Ref<Camera> camera;                   // the camera the element is seen through; null for overlays
  int order = -1;
  int sortingOrder = 0;  // of the canvas the element is drawn with
  int depth = -1;        // place within that canvas
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const { return static_cast<bool>(gameObject); }
  void Clear() { *this = RaycastResult(); }
};

}  // namespace eng
