/*
 * Maps each pointer event straight to one sprite through Show. No hover or press state is kept, so
 * the latest event alone decides what is seen.
 */
#include "ui/widgets/feedback/QvBgImgButton.h"

#include "core/app/GameObjectExtention.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Kel {

ENG_REGISTER(QvBgImgButton) {
  b.Field("hoverSprite", &QvBgImgButton::hoverSprite)
      .Field("pressSprite", &QvBgImgButton::pressSprite)
      .Field("upSprite", &QvBgImgButton::upSprite)
      .Field("btnSprite", &QvBgImgButton::btnSprite);
}

void QvBgImgButton::Awake() {
  // Must come before Show, which does nothing while btnImg is null. An object without an image
  // gets one here.
  btnImg = GameObjectExtention::AddMissingComponent<eng::Image>(gameObject());
  Show(btnSprite);
}

void QvBgImgButton::Show(const eng::Ref<eng::Sprite>& sprite) {
  if (eng::Image* image = btnImg.get()) image->SetSprite(sprite.get());
}

void QvBgImgButton::OnPointerEnter(eng::PointerEventData&) { Show(hoverSprite); }
void QvBgImgButton::OnPointerExit(eng::PointerEventData&) { Show(btnSprite); }
void QvBgImgButton::OnPointerDown(eng::PointerEventData&) { Show(pressSprite); }
// After a release upSprite stays, even with the pointer still over the button, until the next
// pointer event changes it.
void QvBgImgButton::OnPointerUp(eng::PointerEventData&) { Show(upSprite); }

}  // namespace Kel
