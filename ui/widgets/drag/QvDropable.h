#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "ui/widgets/EventDelegate.h"

namespace Kel {

// A UI drop zone: reports the dragged object when it comes over the zone, leaves it, and
// is dropped on it. The dragged object is the one the drag began on (for QvDragable the
// item itself, not the copy under the finger).
class QvDropable : public eng::Behaviour,
                   public eng::IDropHandler,
                   public eng::IPointerEnterHandler,
                   public eng::IPointerExitHandler {
  ENG_TYPE(QvDropable, eng::Behaviour)

 public:
  EventDelegate<eng::GameObject*> enterHandler;
  EventDelegate<eng::GameObject*> exitHandler;
  EventDelegate<eng::GameObject*> dropHandler;

  void OnDrop(eng::PointerEventData& eventData) override;
  void OnPointerEnter(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
};

}  // namespace Kel
