#pragma once
#include "screens/views/GameListEntry.h"

namespace eng {
class ClickEventListener;
class UIGradient;
class Button;
class Image;
class Mask;
}  // namespace eng

namespace Kel {

// A colour entry of the level screen's lists: a round patch tinted with the entry's colour
// and a check when it is chosen.
class ColorItem : public GameListEntry {
 public:
  static constexpr const char* kFullTypeName = "Kel.ColorItem";
  static constexpr const char* ENTRY_NAME = "colorItem";
  const char* FullTypeName() const override { return kFullTypeName; }

  eng::Ref<eng::Button> m_img_bg_Button;  // carries the selection
  eng::Ref<eng::Image> m_img_bg_Image;
  eng::Ref<eng::ClickEventListener> m_img_bg_ClickEventListener;
  eng::Ref<eng::Mask> m_img_bg_Mask;
  eng::Ref<eng::Image> m_img_default_Image;
  eng::Ref<eng::Image> m_img_color_Image;  // tinted with the entry's colour
  eng::Ref<eng::Image> m_img_default_bg_Image;
  eng::Ref<eng::Image> m_img_default_ck_Image;  // the selected check
  eng::Ref<eng::UIGradient> m_img_default_ck_UIGradient;

 protected:
  void FindElements() override;
};

}  // namespace Kel
