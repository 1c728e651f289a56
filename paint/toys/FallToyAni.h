#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/TypeRegistry.h"

namespace Kel {

// One throw of the end scene: the hand's animator state to play, and the local position
// the throw target takes before the throw.
class FallToyAni : public eng::Serializable {
  ENG_TYPE(FallToyAni, void)

 public:
  std::string Name;
  eng::Vector3 Pos;
};

}  // namespace Kel
