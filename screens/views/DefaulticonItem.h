#pragma once
#include "screens/views/PictureEntry.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace Kel {

// An icon entry of the level screen's lists: the item's icon, a lock while it is locked and
// a "new" marker.
class DefaulticonItem : public PictureEntry {
 public:
  static constexpr const char* kFullTypeName = "Kel.DefaulticonItem";
  static constexpr const char* ENTRY_NAME = "defaulticonItem";
  const char* FullTypeName() const override { return kFullTypeName; }

  eng::Ref<eng::Image> m_img_new_Image;
  eng::Ref<eng::Text> m_lbl_new_Label;

 protected:
  void FindElements() override;
};

}  // namespace Kel
