#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/loader/AssetBundleItem.h"
#include "content/loader/AssetTypes.h"
#include "content/loader/CaseInsensitiveLess.h"

namespace eng {
class TypeInfo;
}

namespace Kel {

// The second loader's configuration: the items, and per type name the load paths (case
// ignored) of the items of that type. Ids, dependency ids and type indexes from the files
// are positions; those outside the lists are reported and left out.
class AssetbundleConfigLoder {
 public:
  using LoadPathMap = std::map<std::string, int, CaseInsensitiveLess>;
  // The item and the bundle paths of its dependencies, in order.
  using Dependencies = std::pair<const AssetBundleItem*, std::vector<std::string>>;

  static constexpr const char* kTemplateTypeName = "GameObject";
  static constexpr const char* kSpriteAtlasTypeName = "SpriteAtlas";  // a texture with its sprites

  std::vector<AssetBundleItem> AssetbundleItemList;
  std::map<std::string, LoadPathMap> assetTypeIdxMap;
  std::optional<AssetTypes> assetTypes;
  int32_t TYPE_PREFAB = -1;
  int32_t TYPE_SPRITE_ATLAS = -1;

  // Both paths are plain file paths, used as given.
  void Load(const std::string& configPath, const std::string& assetTypePath);

  const AssetBundleItem* GetAssetBundleData(std::string_view typeName, const std::string& assetLoadPath) const;
  const AssetBundleItem* GetAssetBundleData(const eng::TypeInfo& type, const std::string& assetLoadPath) const;
  // By type first, then by load path alone; (null, empty) when not configured.
  Dependencies GetDependAssetsByName(std::string_view typeName, const std::string& assetName) const;
  Dependencies GetDependAssetsByName(const eng::TypeInfo& type, const std::string& assetName) const;
  Dependencies GetDependAssetsByName(const std::string& assetName) const;

  // The item at a position, or null.
  const AssetBundleItem* ItemAt(int position) const;

 private:
  std::vector<std::string> DependencyPaths(const AssetBundleItem& item) const;
};

}  // namespace Kel
