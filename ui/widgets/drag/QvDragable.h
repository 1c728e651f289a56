#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "ui/widgets/EventDelegate.h"

namespace eng {
class Camera;
class GameObject;
class RectTransform;
class Transform;
}  // namespace eng

namespace Kel {

// Dragging this UI item drags a copy of a template under the finger (the item stays where
// it is, as when an item is pulled out of a list). The copy lets the pointer through to
// drop zones under it and is destroyed when the drag ends.
class QvDragable : public eng::Behaviour,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
  ENG_TYPE(QvDragable, eng::Behaviour)

 public:
  eng::Ref<eng::GameObject> copyPrefab;
  eng::Ref<eng::GameObject> m_tmpCopyItem;
  eng::Ref<eng::Transform> container;
  eng::Ref<eng::Camera> renderCam;
  eng::Ref<eng::RectTransform> m_copyRt;
  EventDelegate<eng::GameObject*> beginHandler;
  EventDelegate<eng::GameObject*> endHandler;
  EventDelegate<eng::GameObject*> dragingHandler;

  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;

 private:
  bool ToWorld(const eng::PointerEventData& eventData, eng::Vector3& world) const;
};

}  // namespace Kel
