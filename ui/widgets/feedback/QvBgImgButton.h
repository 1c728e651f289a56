/*
 * Declares a button skin that needs no Button component: it takes the pointer events itself and
 * has one sprite for each of them.
 */
#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

namespace Kel {

// Swaps the sprite of its object's image as the pointer hovers, presses and releases.
class QvBgImgButton : public eng::Behaviour,
                      public eng::IPointerEnterHandler,
                      public eng::IPointerExitHandler,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler {
  ENG_TYPE(QvBgImgButton, eng::Behaviour)

 public:
  eng::Ref<eng::Sprite> hoverSprite;
  eng::Ref<eng::Sprite> pressSprite;
  // Shown from a release until the next pointer event; it does not give way to hoverSprite by
  // itself.
  eng::Ref<eng::Sprite> upSprite;
  // The resting sprite, shown on waking and whenever the pointer leaves.
  eng::Ref<eng::Sprite> btnSprite;
  // Found or added in Awake, so it need not be set beforehand.
  eng::Ref<eng::Image> btnImg;

  void Awake() override;
  void OnPointerEnter(eng::PointerEventData& eventData) override;
  void OnPointerExit(eng::PointerEventData& eventData) override;
  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;

 private:
  void Show(const eng::Ref<eng::Sprite>& sprite);
};

}  // namespace Kel
