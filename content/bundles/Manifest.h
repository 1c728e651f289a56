#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kel {

// The text listing "Manifest.txt": which bundle holds which asset path. A line holding ":"
// starts a bundle (its name is the text before the first ":"); other non-empty lines are
// asset paths of the last bundle, leading tabs removed. Paths and bundle names are looked
// up without regard to case. There is one listing per process (the maps are static).
class Manifest {
 public:
  static inline std::unordered_map<std::string, int> amap;               // asset path -> index in allBundles
  static inline std::unordered_map<std::string, std::vector<int>> bmap;  // bundle name -> indexes in allAssets

  std::vector<std::string> allAssets;
  std::vector<std::string> allBundles;

  void Init();
  void Load(std::string_view text);

  // Empty when the listing lacks the path.
  std::string GetBundleName(std::string_view assetPath) const;
  static std::string GetAssetName(std::string_view assetPath);
  bool ContainsBundle(std::string_view bundle) const;
  bool ContainsAsset(std::string_view assetPath) const;
  std::vector<std::string> GetBundleAssets(std::string_view bundleName) const;

  // A bundle name may not reach outside the bundle folder.
  static bool IsPlainRelativeName(std::string_view name);
};

}  // namespace Kel
