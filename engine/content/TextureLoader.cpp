// Textures in bundles: PNG or JPEG bytes decoded into a Texture2D named after the entry.
// The sprites listed in a texture's meta need the engine's Sprite type, which does not exist
// yet; the loader that makes them replaces this one (AssetLoaders::Register(AssetKind::Texture)).
#include "engine/content/AssetLoaders.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

bool LoadTexture(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  auto texture = std::make_shared<Texture2D>();
  if (!texture->LoadImage(entry.data, entry.size)) {
    error = entry.path + " is not a PNG or JPEG image";
    return false;
  }
  texture->SetName(std::string(entry.name()));
  out.push_back(std::move(texture));
  return true;
}

[[maybe_unused]] const bool registered = (AssetLoaders::Register(AssetKind::Texture, LoadTexture), true);

}  // namespace
}  // namespace eng
