#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class GameObject;

// The recycling list's listener on an entry's element: runs its handlers when a pointer
// goes down, comes up or clicks on the element (a disabled listener runs none). Each
// handler gets the element's object.
class ClickEventListener : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
  ENG_TYPE(ClickEventListener, Behaviour)

 public:
  using Handler = std::function<void(GameObject*)>;

  void SetPointerDownHandler(Handler handler) { down_ = std::move(handler); }
  void SetPointerUpHandler(Handler handler) { up_ = std::move(handler); }
  void SetClickEventHandler(Handler handler) { click_ = std::move(handler); }
  bool hasPointerDownHandler() const { return static_cast<bool>(down_); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnDestroy() override;

 private:
  void Run(const Handler& handler);

  Handler down_;
  Handler up_;
  Handler click_;
};

}  // namespace eng
