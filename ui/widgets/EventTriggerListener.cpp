/*
 * Turns pointer and selection events into calls that carry just the object, dropping the event
 * data; callbacks that need the pointer's details have to use EventListener.
 */
#include "ui/widgets/EventTriggerListener.h"

namespace Kel {

ENG_REGISTER(EventTriggerListener) {}

EventTriggerListener* EventTriggerListener::Get(eng::GameObject* go) {
  if (!go) return nullptr;
  // Returning the present listener keeps the callbacks already attached to it. The caller shares
  // its fields, so = discards earlier callbacks and += keeps them.
  if (EventTriggerListener* listener = go->GetComponent<EventTriggerListener>()) return listener;
  return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerEnter(eng::PointerEventData&) { if (onEnter) onEnter(gameObject()); }
void EventTriggerListener::OnPointerExit(eng::PointerEventData&) { if (onExit) onExit(gameObject()); }
void EventTriggerListener::OnPointerDown(eng::PointerEventData&) { if (onDown) onDown(gameObject()); }
void EventTriggerListener::OnPointerUp(eng::PointerEventData&) { if (onUp) onUp(gameObject()); }
void EventTriggerListener::OnPointerClick(eng::PointerEventData&) { if (onClick) onClick(gameObject()); }
void EventTriggerListener::OnSelect(eng::BaseEventData&) { if (onSelect) onSelect(gameObject()); }
void EventTriggerListener::OnUpdateSelected(eng::BaseEventData&) { if (onUpdateSelect) onUpdateSelect(gameObject()); }

}  // namespace Kel
