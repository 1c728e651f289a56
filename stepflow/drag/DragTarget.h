#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneEvent.h"
#include "stepflow/drag/PanelDragger.h"

namespace Kel {

// Drives a dragger from the pointer on behalf of this object: any press (not over the UI
// when isMaskUI) starts dragging this object, moves while held drag it, the release ends it.
// With more than limitTouchCnt fingers down it does nothing that frame.
class DragTarget : public eng::Behaviour {
  ENG_TYPE(DragTarget, eng::Behaviour)

 public:
  eng::Ref<PanelDragger> dragger;
  bool isMaskUI = true;
  int limitTouchCnt = 1;
  // Raised after the dragger's own callbacks; their calls are bound in the scene or template.
  eng::SceneEvent OnDragBegin, OnDragUpdate, OnDragEnd;

  // Starts a drag of this object at the pointer now, without the touch and UI tests.
  void CodeBegin();

  void Update() override;
  void OnDisable() override;

  static void DescribeFields(eng::TypeBuilder<DragTarget>& b);
};

}  // namespace Kel
