#pragma once
#include <memory>

#include "engine/object/Ref.h"

namespace eng {
class GameObject;
}

namespace Kel {

class Asset;

// One handle whose reference follows the life of an object.
struct AssetData {
  eng::Ref<eng::GameObject> go;
  std::shared_ptr<Asset> asset;
  float delayTime = 0;  // seconds waited since the object was found gone
};

}  // namespace Kel
