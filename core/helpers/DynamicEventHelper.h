#pragma once
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"

namespace Kel {

// Forwards the pointer events of its object to callbacks set in code, each called with
// (the helper's object, the event); the event trigger's own entry list is not consulted.
class DynamicEventHelper : public eng::EventTrigger {
  ENG_TYPE(DynamicEventHelper, eng::EventTrigger)

 public:
  using Callback = std::function<void(eng::GameObject* go, eng::PointerEventData& eventData)>;

  // The object's helper, added when it has none.
  static DynamicEventHelper* Get(eng::GameObject* go);

  Callback onClick;
  Callback onDown;
  Callback onEnter;
  Callback onExit;
  Callback onUp;
  Callback onDragBegin;
  Callback onDrag;
  Callback onDragEnd;

  void OnPointerEnter(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void OnPointerClick(eng::PointerEventData& eventData) override;
  void OnBeginDrag(eng::PointerEventData& eventData) override;
  void OnEndDrag(eng::PointerEventData& eventData) override;

 protected:
  // Callbacks often capture what made them; they go with the helper.
  void OnDestroy() override;

 private:
  void Forward(const Callback& callback, eng::PointerEventData& eventData);
};

}  // namespace Kel
