/*
 * Finds objects inside one open bundle by the short names that callers use. LoadAsset resolves a
 * name once and remembers the result in assetNameMap, while LoadTextureFormAtlas goes through the
 * atlas's sprites on each call.
 */
#include "content/loader/AssetBundleWapper.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/NameMatch.h"
#include "engine/render/Sprite.h"

namespace Kel {

AssetBundleWapper::AssetBundleWapper(std::shared_ptr<eng::AssetBundle> ab) : AssetBundle(std::move(ab)) {}

eng::Ref<eng::Object> AssetBundleWapper::LoadAsset(const std::string& name, const eng::TypeInfo& type) {
  if (!AssetBundle) return nullptr;
  auto known = assetNameMap.find(name);
  if (known == assetNameMap.end()) {
    std::optional<std::string> full;
    const std::vector<std::string> names = AssetBundle->GetAllAssetNames();
    if (names.size() == 1) {
      full = names.front();
    } else {
      // Slash and dot enclose the whole file name: "icon" becomes "/icon.", which is found in
      // "assets/ui/icon.png" but not in "assets/ui/myicon.png".
      const std::string needle = eng::LowerAscii("/" + name + ".");
      for (const std::string& candidate : names)
        if (eng::LowerAscii(candidate).find(needle) != std::string::npos) {
          full = candidate;
          break;
        }
    }
    // Misses are stored as well, so asking again for a missing name does not repeat the scan.
    known = assetNameMap.emplace(name, std::move(full)).first;
  }
  if (!known->second) return nullptr;
  return AssetBundle->LoadAsset(*known->second, type);
}

eng::Ref<eng::Object> AssetBundleWapper::LoadTextureFormAtlas(const std::string& texName) {
  if (!AssetBundle) return nullptr;
  const std::vector<std::string> names = AssetBundle->GetAllAssetNames();
  if (names.empty()) return nullptr;
  const size_t slash = texName.find_last_of("/\\");
  // "ui/common/btn" looks for a sprite called "btn", and the comparison below respects case.
  const std::string spriteName = slash == std::string::npos ? texName : texName.substr(slash + 1);
  for (const eng::Ref<eng::Object>& sprite : AssetBundle->LoadAssetWithSubAssets(names.back(), eng::Sprite::StaticType()))
    if (sprite && sprite->name() == spriteName) return sprite;
  return nullptr;
}

void AssetBundleWapper::UnLoad() {
  UseCounter = 0;
  if (AssetBundle) AssetBundle->Unload(true);
}

}  // namespace Kel
