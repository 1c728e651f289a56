/*
 * Finds the parts of a colour entry by path below its scene object.
 */
#include "screens/views/ColorItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/ClickEventListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/Mask.h"

namespace Kel {

// Several fields share one node: img_bg gives four different components and img_default_ck two, so
// renaming either node affects all of them.
void ColorItem::FindElements() {
  Find(m_img_bg_Button, "img_bg");
  Find(m_img_bg_Image, "img_bg");
  Find(m_img_bg_ClickEventListener, "img_bg");
  Find(m_img_bg_Mask, "img_bg");
  Find(m_img_default_Image, "img_bg/img_default");
  Find(m_img_color_Image, "img_bg/img_color");
  Find(m_img_default_bg_Image, "img_bg/img_default_bg");
  Find(m_img_default_ck_Image, "img_bg/img_default_ck");
  Find(m_img_default_ck_UIGradient, "img_bg/img_default_ck");
}

}  // namespace Kel
