#pragma once
#include "screens/views/GameListEntry.h"

namespace eng {
class ClickEventListener;
class UIGradient;
class Button;
class Image;
}  // namespace eng

namespace Kel {

// What the picture and icon entries of the level screen's lists share: the background that
// takes the tap, a lock while the entry is locked, the picture and the chosen check.
class PictureEntry : public GameListEntry {
 public:
  eng::Ref<eng::Button> m_img_bg_Button;
  eng::Ref<eng::Image> m_img_bg_Image;
  eng::Ref<eng::ClickEventListener> m_img_bg_ClickEventListener;
  eng::Ref<eng::Button> m_img_bg_lock_Button;
  eng::Ref<eng::Image> m_img_bg_lock_Image;  // the lock background
  eng::Ref<eng::ClickEventListener> m_img_bg_lock_ClickEventListener;
  eng::Ref<eng::Image> m_img_default_Image;  // the picture, or the item's icon
  eng::Ref<eng::Image> m_img_default_ck_Image;
  eng::Ref<eng::UIGradient> m_img_default_ck_UIGradient;
  eng::Ref<eng::Image> m_img_lock_Image;

 protected:
  void FindElements() override;
};

}  // namespace Kel
