/*
 * Forwards each UI event, tagged with its kind, to Execute, which runs the matching entries in the
 * order they were added. Pointer events arrive there as BaseEventData, so a callback that needs
 * the position must cast back to PointerEventData.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/PointerEventData.h"

namespace eng {

ENG_REGISTER(EventTrigger) {}

UIEvent<BaseEventData&>& EventTrigger::AddEntry(EventTriggerType type) {
  // The returned reference points into the vector. Attach listeners right away, because adding
  // another entry may move the storage and leave the reference dangling.
  triggers_.push_back(Entry{type, {}});
  return triggers_.back().callback;
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
  // Index loop: a callback may add entries.
  for (size_t i = 0; i < triggers_.size(); ++i)
    if (triggers_[i].eventID == type) {
      // Invoked from a local copy, as a callback that adds an entry may reallocate triggers_ under
      // the running one. The size is read again on each pass, so a matching entry added meanwhile
      // runs in this same event.
      const UIEvent<BaseEventData&> callback = triggers_[i].callback;
      callback.Invoke(eventData);
    }
}

void EventTrigger::OnPointerEnter(PointerEventData& d) { Execute(EventTriggerType::PointerEnter, d); }
void EventTrigger::OnPointerExit(PointerEventData& d) { Execute(EventTriggerType::PointerExit, d); }
void EventTrigger::OnPointerDown(PointerEventData& d) { Execute(EventTriggerType::PointerDown, d); }
void EventTrigger::OnPointerUp(PointerEventData& d) { Execute(EventTriggerType::PointerUp, d); }
void EventTrigger::OnPointerClick(PointerEventData& d) { Execute(EventTriggerType::PointerClick, d); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
  Execute(EventTriggerType::InitializePotentialDrag, d);
}
void EventTrigger::OnBeginDrag(PointerEventData& d) { Execute(EventTriggerType::BeginDrag, d); }
void EventTrigger::OnDrag(PointerEventData& d) { Execute(EventTriggerType::Drag, d); }
void EventTrigger::OnEndDrag(PointerEventData& d) { Execute(EventTriggerType::EndDrag, d); }
void EventTrigger::OnDrop(PointerEventData& d) { Execute(EventTriggerType::Drop, d); }
void EventTrigger::OnScroll(PointerEventData& d) { Execute(EventTriggerType::Scroll, d); }
void EventTrigger::OnUpdateSelected(BaseEventData& d) { Execute(EventTriggerType::UpdateSelected, d); }
void EventTrigger::OnSelect(BaseEventData& d) { Execute(EventTriggerType::Select, d); }
void EventTrigger::OnDeselect(BaseEventData& d) { Execute(EventTriggerType::Deselect, d); }
void EventTrigger::OnSubmit(BaseEventData& d) { Execute(EventTriggerType::Submit, d); }
void EventTrigger::OnCancel(BaseEventData& d) { Execute(EventTriggerType::Cancel, d); }

void EventTrigger::OnDestroy() { triggers_.clear(); }

}  // namespace eng
