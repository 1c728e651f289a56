/*
 * Funnels left clicks and submit events into one press, which invokes the listeners only while the
 * button is enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace eng {

ENG_REGISTER(Button) {}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::OnDestroy() { onClick_.RemoveAllListeners(); }

}  // namespace eng
