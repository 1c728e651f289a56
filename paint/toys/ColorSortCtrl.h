#pragma once
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// The order in which a paintable toy's parts are coloured, as material slots.
class ColorSortCtrl : public eng::Behaviour {
  ENG_TYPE(ColorSortCtrl, eng::Behaviour)

 public:
  std::vector<int> MatSortList;
};

}  // namespace Kel
