#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "ui/widgets/EventDelegate.h"

namespace Kel {

// Forwards eight pointer events of its object to callback fields, each called with the
// listener's object and the event. Its own entry list is not used.
class EventListener : public eng::EventTrigger {
  ENG_TYPE(EventListener, eng::EventTrigger)

 public:
  using VoidDelegate = EventDelegate<eng::GameObject*, eng::PointerEventData&>;

  // The listener on the object, added when missing.
  static EventListener* Get(eng::GameObject* go);

  // Hands the event to the nearest ancestor of `current` (its parent upwards) that
  // handles the kind; nothing when none does.
  template <class T>
  static void PassEvent(eng::PointerEventData& data, eng::ExecuteEvents::EventFunction<T> function,
                        eng::GameObject* current) {
    eng::Transform* parent = current ? current->transform()->parent() : nullptr;
    if (!parent) return;
    if (eng::GameObject* target = eng::ExecuteEvents::GetEventHandler<T>(parent->gameObject()))
      eng::ExecuteEvents::Execute<T>(target, data, function);
  }

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onDragBegin;
  VoidDelegate onDrag;
  VoidDelegate onDragEnd;

  // Drops the callbacks: they often belong to an owner that keeps this listener.
  void OnDestroy() override;
  void OnPointerClick(eng::PointerEventData& eventData) override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerEnter(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;
};

}  // namespace Kel
