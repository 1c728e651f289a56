/*
 * Turns pointer and selection events into flags, and those flags into a tint on a graphic. The
 * handlers set or clear a flag and then call ApplyState, which asks currentSelectionState for the
 * single state to show and starts a colour fade towards it. The EventSystem holds the selection
 * itself, so Select and a left press request it there, and hasSelection_ follows through OnSelect
 * and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

ENG_REGISTER(Selectable) { Selectable::DescribeFields(b); }

void Selectable::DescribeFields(TypeBuilder<Selectable>& b) {
  b.Field("interactable", &Selectable::interactable_)
      .Field("transition", &Selectable::transition_)
      .Field("targetGraphic", &Selectable::targetGraphic_);
}

void Selectable::Awake() {
  // A graphic that is already assigned wins; the one on the same object is just the fallback.
  if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  // Cleared first so that ApplyState sees no leftover press or hover; the fade then goes to
  // Normal, or to Disabled when interaction is off.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  ApplyState();
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  if (!v) {
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
  }
  ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = Ref<Graphic>(g);
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject()); }

// The order of the tests sets the priority: a selected widget under the pointer shows Selected,
// not Highlighted. Disabled comes first, so it hides flags that are still set.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  Graphic* g = targetGraphic_.get();
  if (!g || transition_ != Transition::ColorTint) return;
  Color c = colors_.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors_.normalColor; break;
    case SelectionState::Highlighted: c = colors_.highlightedColor; break;
    case SelectionState::Pressed: c = colors_.pressedColor; break;
    case SelectionState::Selected: c = colors_.selectedColor; break;
    case SelectionState::Disabled: c = colors_.disabledColor; break;
  }
  g->CrossFadeColor(c * colors_.colorMultiplier, colors_.fadeDuration, true, true);
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // While another selection change is under way the request is dropped, not queued.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) {
    if (EventSystem* es = eventData.eventSystem(); es && !es->alreadySelecting())
      es->SetSelectedGameObject(gameObject(), eventData);
  }
  // Set even when interaction is off; currentSelectionState still yields Disabled then, because it
  // tests interaction before the press.
  pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  ApplyState();
}

Graphic* Selectable::targetGraphic() const { return targetGraphic_.get(); }

}  // namespace eng
