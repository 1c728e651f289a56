/*
 * Routes each pointer event of an object to one replaceable callback slot. Callers obtain the
 * helper through Get and assign the slots; the engine's event overrides then pass the matching
 * slot to Forward, which runs it if it is set.
 */
#include "core/helpers/DynamicEventHelper.h"

namespace Kel {

ENG_REGISTER(DynamicEventHelper) {}

DynamicEventHelper* DynamicEventHelper::Get(eng::GameObject* go) {
  if (!go) return nullptr;
  // Repeated calls share one helper, so assigning a slot replaces the callback that an earlier
  // caller put there.
  if (auto* helper = go->GetComponent<DynamicEventHelper>()) return helper;
  return go->AddComponent<DynamicEventHelper>();
}

void DynamicEventHelper::Forward(const Callback& callback, eng::PointerEventData& eventData) {
  // Unset slots are normal, and calling an empty std::function would throw.
  if (!callback) return;
  // Without the copy, assigning to the slot from inside the call would destroy the running
  // function along with its captures.
  const Callback keep = callback;  // a callback may replace itself
  keep(gameObject(), eventData);
}

void DynamicEventHelper::OnPointerEnter(eng::PointerEventData& e) { Forward(onEnter, e); }
void DynamicEventHelper::OnPointerExit(eng::PointerEventData& e) { Forward(onExit, e); }
void DynamicEventHelper::OnDrag(eng::PointerEventData& e) { Forward(onDrag, e); }
void DynamicEventHelper::OnPointerDown(eng::PointerEventData& e) { Forward(onDown, e); }
void DynamicEventHelper::OnPointerUp(eng::PointerEventData& e) { Forward(onUp, e); }
void DynamicEventHelper::OnPointerClick(eng::PointerEventData& e) { Forward(onClick, e); }
void DynamicEventHelper::OnBeginDrag(eng::PointerEventData& e) { Forward(onDragBegin, e); }
void DynamicEventHelper::OnEndDrag(eng::PointerEventData& e) { Forward(onDragEnd, e); }

void DynamicEventHelper::OnDestroy() {
  onClick = onDown = onEnter = onExit = onUp = onDragBegin = onDrag = onDragEnd = nullptr;
  EventTrigger::OnDestroy();
}

}  // namespace Kel
