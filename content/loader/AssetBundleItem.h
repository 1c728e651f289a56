#pragma once
#include <string>
#include <vector>

namespace Kel {

// One asset of the second loader's item list ("ArtConfig.Info").
struct AssetBundleItem {
  int Id = 0;                   // also its position in the list
  std::string LoadPath;         // how callers ask for it; empty for a dependency only
  std::string AssetBundlePath;  // the bundle file holding it
  int AssetType = -1;           // position in the type list
  std::vector<int> DependAssetIds;  // positions of the items whose bundles open first
};

}  // namespace Kel
