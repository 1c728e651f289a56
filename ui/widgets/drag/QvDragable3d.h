#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "ui/widgets/EventDelegate.h"
#include "ui/widgets/drag/EAxis.h"

namespace eng {
class Camera;
}

namespace Kel {

// Dragging moves this world object over the plane through it that faces the camera,
// optionally keeping one world coordinate at the value it had when the drag began. The
// callbacks get the pointer's screen position (z 0).
class QvDragable3d : public eng::Behaviour,
                     public eng::IBeginDragHandler,
                     public eng::IDragHandler,
                     public eng::IEndDragHandler {
  ENG_TYPE(QvDragable3d, eng::Behaviour)

 public:
  EventDelegate<eng::Vector3> beginDragAction;
  EventDelegate<eng::Vector3> draggingAction;
  EventDelegate<eng::Vector3> endDragAction;
  eng::Ref<eng::Camera> renderCam;
  EAxis lockAxis = EAxis::kNone;
  float m_lockValue = 0;

  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;
};

}  // namespace Kel
