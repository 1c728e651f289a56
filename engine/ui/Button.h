#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

// Runs onClick when clicked (or submitted) while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENG_TYPE(Button, Selectable)

 public:
  UIEvent<>& onClick() { return onClick_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  // Listeners often hold their owner; dropping them lets a closed page be freed.
  void OnDestroy() override;

 private:
  void Press();
  UIEvent<> onClick_;
};

}  // namespace eng
