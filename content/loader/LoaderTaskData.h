#pragma once
#include <string>

namespace eng {
class TypeInfo;
}

namespace Kel {

// One bundle a queued load opens in the background.
struct LoaderTaskData {
  std::string AssetPath;  // a bundle path
  const eng::TypeInfo* LoadType = nullptr;
  bool IsMainAsset = false;  // the asset's own bundle rather than a dependency
};

}  // namespace Kel
