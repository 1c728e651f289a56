#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class Canvas;
class PointerEventData;
class UIDrawList;

// Lets the event system hit the graphics of the canvas on its object (those whose
// nearest canvas it is; a nested canvas needs its own raycaster).
class GraphicRaycaster : public Behaviour {
  ENG_TYPE(GraphicRaycaster, Behaviour)

 public:
  // Hits of this raycaster's canvas at the pointer, topmost first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  Canvas* canvas() const;

  // The hits of one draw list as results, topmost first.
  static void ToResults(const UIDrawList& list, const std::vector<int>& hits, const Vector2& screenPoint,
                        std::vector<RaycastResult>& results);
};

}  // namespace eng
