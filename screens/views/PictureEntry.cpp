/*
 * Fills the entry's fields by element path. Several fields share a path because each takes a
 * different component of the same element, so renaming an element means changing every line that
 * names it or goes through it.
 */
#include "screens/views/PictureEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/ClickEventListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGradient.h"

namespace Kel {

void PictureEntry::FindElements() {
  Find(m_img_bg_Button, "img_bg");
  Find(m_img_bg_Image, "img_bg");
  Find(m_img_bg_ClickEventListener, "img_bg");
  Find(m_img_bg_lock_Button, "img_bg/img_bg_lock");
  Find(m_img_bg_lock_Image, "img_bg/img_bg_lock");
  Find(m_img_bg_lock_ClickEventListener, "img_bg/img_bg_lock");
  Find(m_img_default_Image, "img_bg/img_default");
  Find(m_img_default_ck_Image, "img_bg/img_default_ck");
  Find(m_img_default_ck_UIGradient, "img_bg/img_default_ck");
  Find(m_img_lock_Image, "img_bg/img_lock");
}

}  // namespace Kel
