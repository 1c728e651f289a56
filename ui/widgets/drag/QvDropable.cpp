/*
 * Passes pointer events on to the three handlers, using the event's pointerDrag as the dragged
 * object. With nothing being dragged, a pointer crossing the zone is not reported.
 */
#include "ui/widgets/drag/QvDropable.h"

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace Kel {

ENG_REGISTER(QvDropable) {}

void QvDropable::OnPointerEnter(eng::PointerEventData& d) {
  if (eng::GameObject* dragged = d.pointerDrag.get())
    if (enterHandler) enterHandler(dragged);
}

void QvDropable::OnPointerExit(eng::PointerEventData& d) {
  if (eng::GameObject* dragged = d.pointerDrag.get())
    if (exitHandler) exitHandler(dragged);
}

void QvDropable::OnDrop(eng::PointerEventData& d) {
  eng::GameObject* dragged = d.pointerDrag.get();
  if (!dragged) return;
  // Logs the parent's name before dropHandler runs, since the handler may move the object to
  // another parent.
  if (eng::Transform* parent = dragged->transform()->parent()) eng::Console::Warning(parent->gameObject()->name());
  if (dropHandler) dropHandler(dragged);
}

}  // namespace Kel
