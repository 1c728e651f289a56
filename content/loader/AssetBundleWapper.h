#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/loader/CaseInsensitiveLess.h"
#include "engine/object/Ref.h"

namespace eng {
class AssetBundle;
class Object;
class TypeInfo;
}  // namespace eng

namespace Kel {

// One bundle the second loader has open, with how many loads use it.
class AssetBundleWapper {
 public:
  explicit AssetBundleWapper(std::shared_ptr<eng::AssetBundle> ab);

  std::shared_ptr<eng::AssetBundle> AssetBundle;
  // Short asset name -> full name in the bundle; a name found missing is kept as nothing.
  std::map<std::string, std::optional<std::string>, CaseInsensitiveLess> assetNameMap;
  int32_t UseCounter = 0;

  // The object of that type under the full name for `name`: the bundle's only asset, or the
  // first whose name contains "/<name>." (case ignored).
  eng::Ref<eng::Object> LoadAsset(const std::string& name, const eng::TypeInfo& type);
  // The sprite named by the last part of texName from the atlas, the bundle's last asset.
  eng::Ref<eng::Object> LoadTextureFormAtlas(const std::string& texName);
  void Use() { ++UseCounter; }
  void Unuse() { --UseCounter; }
  // Count 0, and the bundle closes with its objects.
  void UnLoad();
};

}  // namespace Kel
