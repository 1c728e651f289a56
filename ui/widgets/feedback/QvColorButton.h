#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Image;
}

namespace Kel {

// Tints a set of images as the pointer hovers and presses; leaving or releasing always
// gives white, whatever colour the images had before.
class QvColorButton : public eng::Behaviour,
                      public eng::IPointerEnterHandler,
                      public eng::IPointerExitHandler,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler {
  ENG_TYPE(QvColorButton, eng::Behaviour)

 public:
  eng::Color hoverColor{1, 1, 1, 1};
  eng::Color pressColor{0.78431374f, 0.78431374f, 0.78431374f, 1};
  eng::Color disableColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};  // not used
  std::vector<eng::Ref<eng::Image>> imgs;

  void OnPointerEnter(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;

 private:
  void Tint(const eng::Color& color);
};

}  // namespace Kel
