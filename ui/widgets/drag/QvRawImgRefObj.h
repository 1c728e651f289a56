#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "ui/widgets/EventDelegate.h"

namespace eng {
class GameObject;
class PointerEventData;
}  // namespace eng

namespace Kel {

// Dragging sideways over this UI picture (usually the render of a 3D object) turns the
// bound world object about the world's vertical axis, one degree per pixel the opposite
// way. Clicks are reported only when not dragging.
class QvRawImgRefObj : public eng::Behaviour {
  ENG_TYPE(QvRawImgRefObj, eng::Behaviour)

 public:
  EventDelegate<eng::GameObject*> clickCallback;
  EventDelegate<eng::GameObject*> dragBeginCallback;
  EventDelegate<eng::GameObject*> dragEndCallback;
  EventDelegate<eng::GameObject*> dragCallback;
  eng::Ref<eng::GameObject> bindObj;
  bool m_isDrag = false;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnDragBegin(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnDrag(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnClick(eng::GameObject* go, eng::PointerEventData& eventData);
  void OnDragEnd(eng::GameObject* go, eng::PointerEventData& eventData);
  bool m_bound = false;
};

}  // namespace Kel
