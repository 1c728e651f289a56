#pragma once
#include <string>
#include <vector>

namespace Kel {

// The second loader's type list ("AssetTypeConfig.Info"): the engine's type names.
struct AssetTypes {
  std::vector<std::string> AssetTypeList;
};

}  // namespace Kel
