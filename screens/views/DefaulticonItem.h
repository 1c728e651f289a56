#pragma once
#include "screens/views/GameListEntry.h"

namespace eng {
class ClickEventListener;
class UIGradient;
class Button;
class Image;
class Text;
}  // namespace eng

namespace Kel {

// An icon entry of the level screen's lists: the item's icon, a lock while it is locked and
// a "new" marker.
class DefaulticonItem : public GameListEntry {
 public:
  static constexpr const char* kFullTypeName = "Kel.DefaulticonItem";
  static constexpr const char* ENTRY_NAME = "defaulticonItem";
  const char* FullTypeName() const override { return kFullTypeName; }

  eng::Ref<eng::Button> m_img_bg_Button;
  eng::Ref<eng::Image> m_img_bg_Image;
  eng::Ref<eng::ClickEventListener> m_img_bg_ClickEventListener;
  eng::Ref<eng::Button> m_img_bg_lock_Button;
  eng::Ref<eng::Image> m_img_bg_lock_Image;  // the lock background
  eng::Ref<eng::ClickEventListener> m_img_bg_lock_ClickEventListener;
  eng::Ref<eng::Image> m_img_default_Image;  // the item icon
  eng::Ref<eng::Image> m_img_default_ck_Image;
  eng::Ref<eng::UIGradient> m_img_default_ck_UIGradient;
  eng::Ref<eng::Image> m_img_lock_Image;
  eng::Ref<eng::Image> m_img_new_Image;
  eng::Ref<eng::Text> m_lbl_new_Label;

 protected:
  void FindElements() override;
};

}  // namespace Kel
