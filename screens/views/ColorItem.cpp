#include "screens/views/ColorItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "screens/views/ListEntryNames.h"

namespace Kel {

void ColorItem::FindElements() {
  Find(m_img_bg_Button, "img_bg");
  Find(m_img_bg_Image, "img_bg");
  FindByTypeName(m_img_bg_ClickEventListener, "img_bg", ListEntryNames::kPointerDownListener);
  Find(m_img_bg_Mask, "img_bg");
  Find(m_img_default_Image, "img_bg/img_default");
  Find(m_img_color_Image, "img_bg/img_color");
  Find(m_img_default_bg_Image, "img_bg/img_default_bg");
  Find(m_img_default_ck_Image, "img_bg/img_default_ck");
  FindByTypeName(m_img_default_ck_UIGradient, "img_bg/img_default_ck", ListEntryNames::kGradient);
}

}  // namespace Kel
