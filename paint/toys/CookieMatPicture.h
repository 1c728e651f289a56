#pragma once
#include <string>

#include "engine/object/TypeRegistry.h"

namespace Kel {

// A candy-floss colour's material name and picture name.
class CookieMatPicture : public eng::Serializable {
  ENG_TYPE(CookieMatPicture, void)

 public:
  std::string nameMat;
  std::string namePicture;
};

}  // namespace Kel
