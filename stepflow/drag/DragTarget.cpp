#include "stepflow/drag/DragTarget.h"

#include "core/input/GameInputManager.h"
#include "engine/input/Input.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(DragTarget) { DragTarget::DescribeFields(b); }

void DragTarget::DescribeFields(eng::TypeBuilder<DragTarget>& b) {
  b.Field("dragger", &DragTarget::dragger)
      .Field("isMaskUI", &DragTarget::isMaskUI)
      .Field("limitTouchCnt", &DragTarget::limitTouchCnt);
}

namespace {
eng::Vector3 Pointer() {
  const eng::ScreenPoint p = eng::Engine::Current().input().mousePosition();
  return {p.x, p.y, 0};
}
}  // namespace

void DragTarget::Raise(const std::vector<std::function<void()>>& listeners) {
  const auto copy = listeners;  // a listener may change the list
  for (const auto& l : copy)
    if (l) l();
}

void DragTarget::CodeBegin() {
  if (!dragger) return;
  dragger->DragBegin(transform(), Pointer());
  Raise(OnDragBegin);
}

void DragTarget::Update() {
  const eng::Input& input = eng::Engine::Current().input();
  if (input.touchCount() > limitTouchCnt || !dragger) return;
  const eng::Ref<DragTarget> self(this);
  if (input.GetMouseButtonDown(0) && !(isMaskUI && GameInputManager::IsTouchedUI())) {
    dragger->DragBegin(transform(), Pointer());
    Raise(OnDragBegin);
  } else if (input.GetMouseButton(0) && dragger->IsDragging() && GameInputManager::IsTouchMoved()) {
    dragger->DragUpdate(Pointer());
    Raise(OnDragUpdate);
  }
  if (!self || !dragger) return;
  if (input.GetMouseButtonUp(0) && dragger->IsDragging()) {
    dragger->DragEnd();
    Raise(OnDragEnd);
  }
}

void DragTarget::OnDisable() {
  if (dragger && dragger->Target() == transform()) {
    dragger->DragEnd();
    Raise(OnDragEnd);
  }
}

}  // namespace Kel
