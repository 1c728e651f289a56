/*
 * Turns the pointer's state into begin, update and end calls on a dragger and raises its own event
 * after each. The dragger holds the drag state, so this class asks it whether a drag is running
 * and keeps no flag itself. CodeBegin enters the same path directly, and a drag begun that way is
 * moved and ended by Update like one begun by a press.
 */
#include "stepflow/drag/DragTarget.h"

#include "core/input/GameInputManager.h"
#include "engine/input/Input.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(DragTarget) { DragTarget::DescribeFields(b); }

void DragTarget::DescribeFields(eng::TypeBuilder<DragTarget>& b) {
  b.Field("dragger", &DragTarget::dragger)
      .Field("isMaskUI", &DragTarget::isMaskUI)
      .Field("limitTouchCnt", &DragTarget::limitTouchCnt)
      .Field("OnDragBegin", &DragTarget::OnDragBegin)
      .Field("OnDragUpdate", &DragTarget::OnDragUpdate)
      .Field("OnDragEnd", &DragTarget::OnDragEnd);
}

namespace {
eng::Vector3 Pointer() {
  const eng::ScreenPoint p = eng::Engine::Current().input().mousePosition();
  return {p.x, p.y, 0};
}
}  // namespace

void DragTarget::CodeBegin() {
  if (!dragger) return;
  dragger->DragBegin(transform(), Pointer());
  OnDragBegin.Invoke();
}

void DragTarget::Update() {
  const eng::Input& input = eng::Engine::Current().input();
  if (input.touchCount() > limitTouchCnt || !dragger) return;
  const eng::Ref<DragTarget> self(this);
  if (input.GetMouseButtonDown(0) && !(isMaskUI && GameInputManager::IsTouchedUI())) {
    dragger->DragBegin(transform(), Pointer());
    OnDragBegin.Invoke();
  } else if (input.GetMouseButton(0) && dragger->IsDragging() && GameInputManager::IsTouchMoved()) {
    dragger->DragUpdate(Pointer());
    OnDragUpdate.Invoke();
  }
  // The calls and events above may run code that destroys this object or clears the dragger, so
  // both are tested again before any further use.
  if (!self || !dragger) return;
  // Tested apart from the branches above, so a press and a release seen in the same frame still
  // begin and end the drag.
  if (input.GetMouseButtonUp(0) && dragger->IsDragging()) {
    dragger->DragEnd();
    OnDragEnd.Invoke();
  }
}

void DragTarget::OnDisable() {
  // A dragger can be shared, so only the object it is dragging now may end the drag.
  if (dragger && dragger->Target() == transform()) {
    dragger->DragEnd();
    OnDragEnd.Invoke();
  }
}

}  // namespace Kel
