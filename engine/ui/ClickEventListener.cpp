/*
 * Passes the element's object to the handler stored for each pointer event, provided one is set
 * and the listener is active.
 */
#include "engine/ui/ClickEventListener.h"

#include "engine/scene/GameObject.h"

namespace eng {

ENG_REGISTER(ClickEventListener) {}

void ClickEventListener::Run(const Handler& handler) {
  if (!handler || !isActiveAndEnabled()) return;
  Handler copy = handler;  // the handler may replace itself
  copy(gameObject());
}

void ClickEventListener::OnPointerDown(PointerEventData&) { Run(down_); }
void ClickEventListener::OnPointerUp(PointerEventData&) { Run(up_); }
void ClickEventListener::OnPointerClick(PointerEventData&) { Run(click_); }

void ClickEventListener::OnDestroy() {
  // Clearing the handlers releases whatever they captured.
  down_ = nullptr;
  up_ = nullptr;
  click_ = nullptr;
}

}  // namespace eng
