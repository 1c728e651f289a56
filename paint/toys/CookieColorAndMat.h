#pragma once
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "paint/toys/CookieMatPicture.h"

namespace Kel {

// The material and picture names of the candy-floss colours.
class CookieColorAndMat : public eng::Behaviour {
  ENG_TYPE(CookieColorAndMat, eng::Behaviour)

 public:
  std::vector<CookieMatPicture> lsColorName;
};

}  // namespace Kel
