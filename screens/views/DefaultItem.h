#pragma once
#include "screens/views/GameListEntry.h"

namespace eng {
class ClickEventListener;
class UIGradient;
class Button;
class Image;
}  // namespace eng

namespace Kel {

// A picture entry of the level screen's lists, with a lock while it is locked.
class DefaultItem : public GameListEntry {
 public:
  static constexpr const char* kFullTypeName = "Kel.DefaultItem";
  static constexpr const char* ENTRY_NAME = "defaultItem";
  const char* FullTypeName() const override { return kFullTypeName; }

  eng::Ref<eng::Button> m_img_bg_Button;
  eng::Ref<eng::Image> m_img_bg_Image;
  eng::Ref<eng::ClickEventListener> m_img_bg_ClickEventListener;
  eng::Ref<eng::Button> m_img_bg_lock_Button;
  eng::Ref<eng::Image> m_img_bg_lock_Image;
  eng::Ref<eng::ClickEventListener> m_img_bg_lock_ClickEventListener;
  eng::Ref<eng::Image> m_img_default_Image;  // the picture
  eng::Ref<eng::Image> m_img_default_ck_Image;
  eng::Ref<eng::UIGradient> m_img_default_ck_UIGradient;
  eng::Ref<eng::Image> m_img_lock_Image;

 protected:
  void FindElements() override;
};

}  // namespace Kel
