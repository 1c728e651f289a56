/*
 * Relays the pointer events of one object into assignable callback fields and skips the empty
 * ones. Get reuses a listener already on the object, so its users share the fields: assigning with
 * = replaces what another user attached, while += adds to it.
 */
#include "ui/widgets/EventListener.h"

namespace Kel {

ENG_REGISTER(EventListener) {}

EventListener* EventListener::Get(eng::GameObject* go) {
  if (!go) return nullptr;
  if (EventListener* listener = go->GetComponent<EventListener>()) return listener;
  return go->AddComponent<EventListener>();
}

void EventListener::OnDestroy() {
  // Assigning null empties a field. A callback list that is being run still finishes, because
  // EventDelegate calls a copy of it.
  for (VoidDelegate* field : {&onClick, &onDown, &onEnter, &onExit, &onUp, &onDragBegin, &onDrag, &onDragEnd})
    *field = nullptr;
  EventTrigger::OnDestroy();
}

void EventListener::OnPointerClick(eng::PointerEventData& d) { if (onClick) onClick(gameObject(), d); }
void EventListener::OnPointerDown(eng::PointerEventData& d) { if (onDown) onDown(gameObject(), d); }
void EventListener::OnPointerEnter(eng::PointerEventData& d) { if (onEnter) onEnter(gameObject(), d); }
void EventListener::OnPointerExit(eng::PointerEventData& d) { if (onExit) onExit(gameObject(), d); }
void EventListener::OnPointerUp(eng::PointerEventData& d) { if (onUp) onUp(gameObject(), d); }
void EventListener::OnBeginDrag(eng::PointerEventData& d) { if (onDragBegin) onDragBegin(gameObject(), d); }
void EventListener::OnDrag(eng::PointerEventData& d) { if (onDrag) onDrag(gameObject(), d); }
void EventListener::OnEndDrag(eng::PointerEventData& d) { if (onDragEnd) onDragEnd(gameObject(), d); }

}  // namespace Kel
