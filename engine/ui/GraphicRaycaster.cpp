/*
 * Turns a pointer position into hit results for one canvas. Raycast builds a fresh draw list, asks
 * it for the entries under the pointer, and ToResults copies each hit entry's data in the order
 * given.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawList.h"

namespace eng {

ENG_REGISTER(GraphicRaycaster) {}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  if (!isActiveAndEnabled()) return;
  const UIDrawList list = UIDrawList::Build();
  ToResults(list, list.Raycast(eventData.position, true, this), eventData.position, results);
}

void GraphicRaycaster::ToResults(const UIDrawList& list, const std::vector<int>& hits, const Vector2& p,
                                 std::vector<RaycastResult>& results) {
  // A hit is an index into the list's entries, so the hits must come from this same list; the
  // index also becomes the result's order.
  for (int index : hits) {
    const UIDrawList::Entry& e = list.entries()[index];
    RaycastResult r;
    r.gameObject = Ref<GameObject>(e.graphic->gameObject());
    r.module = e.raycaster;
    r.order = index;
    r.sortingOrder = e.sortingOrder;
    r.depth = e.depth;
    r.screenPosition = p;
    r.camera = Ref<Camera>(e.camera);
    Vector2 local;
    // When the point cannot be projected onto the graphic's plane, the hit is still reported and
    // worldPosition keeps its initial value.
    if (RectTransformUtility::ScreenPointToLocalPoint(e.localToWorld, p, local, e.camera))
      r.worldPosition = e.localToWorld.MultiplyPoint3x4(Vector3(local.x, local.y, 0));
    results.push_back(r);
  }
}

}  // namespace eng
