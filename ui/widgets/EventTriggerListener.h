#pragma once
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "ui/widgets/EventDelegate.h"

namespace Kel {

// Forwards the pointer and selection events of its object to optional callbacks, each
// called with the listener's own object.
class EventTriggerListener : public eng::EventTrigger {
  ENG_TYPE(EventTriggerListener, eng::EventTrigger)

 public:
  using VoidDelegate = EventDelegate<eng::GameObject*>;

  static EventTriggerListener* Get(eng::GameObject* go);

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;

  void OnPointerEnter(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void OnPointerClick(eng::PointerEventData& eventData) override;
  void OnSelect(eng::BaseEventData& eventData) override;
  void OnUpdateSelected(eng::BaseEventData& eventData) override;
};

}  // namespace Kel
