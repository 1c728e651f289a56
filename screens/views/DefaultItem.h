#pragma once
#include "screens/views/PictureEntry.h"

namespace Kel {

// A picture entry of the level screen's lists, with a lock while it is locked.
class DefaultItem : public PictureEntry {
 public:
  static constexpr const char* kFullTypeName = "Kel.DefaultItem";
  static constexpr const char* ENTRY_NAME = "defaultItem";
  const char* FullTypeName() const override { return kFullTypeName; }
};

}  // namespace Kel
