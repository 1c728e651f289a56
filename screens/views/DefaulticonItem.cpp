/*
 * Adds the "new" marker and its label to the elements that PictureEntry finds.
 */
#include "screens/views/DefaulticonItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kel {

void DefaulticonItem::FindElements() {
  PictureEntry::FindElements();
  Find(m_img_new_Image, "img_new");
  Find(m_lbl_new_Label, "img_new/lbl_new");
}

}  // namespace Kel
