// Textures in bundles: PNG bytes decoded into a Texture2D named after the entry,
// followed by the sprites its meta lists (SpriteSheetMeta).
#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/content/SpriteSheetMeta.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

using json = nlohmann::json;

// The whole sheet is parsed before the first sprite is made, so a bad entry yields no sprites at
// all.
bool LoadSprites(const BundleEntry& entry, Texture2D* texture, std::vector<std::shared_ptr<Object>>& out,
                 std::string& error) {
  std::vector<SpriteSheetMeta::Entry> sheet;
  // With exceptions off, malformed JSON parses to a discarded value, which is not an object and so
  // fails in Parse like any wrong shape.
  if (!SpriteSheetMeta::Parse(json::parse(entry.meta, nullptr, false), texture->width(), texture->height(), sheet,
                              error)) {
    error = entry.path + ": its sprites " + error;
    return false;
  }
  for (const SpriteSheetMeta::Entry& e : sheet) {
    // Parse accepts any float as pixelsPerUnit, so zero or a negative value is replaced by 100
    // here.
    auto sprite = Sprite::Create(texture, Rect(e.rect[0], e.rect[1], e.rect[2], e.rect[3]),
                                 Vector2(e.pivot[0], e.pivot[1]), e.pixelsPerUnit > 0 ? e.pixelsPerUnit : 100.0f,
                                 Vector4(e.border[0], e.border[1], e.border[2], e.border[3]));
    sprite->SetName(e.name);
    out.push_back(std::move(sprite));
  }
  return true;
}

// Decoding has to come first, because the sprite rectangles are checked against the decoded width
// and height.
bool LoadTexture(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  auto texture = std::make_shared<Texture2D>();
  if (!texture->LoadImage(entry.data, entry.size)) {
    error = entry.path + " is not a PNG image";
    return false;
  }
  texture->SetName(std::string(entry.name()));
  // Copied rather than moved, as the texture is still needed for its sprites below.
  out.push_back(texture);
  return entry.meta.empty() || LoadSprites(entry, texture.get(), out, error);
}

// The initializer runs during static initialization and registers the loader as its side effect.
[[maybe_unused]] const bool registered = (AssetLoaders::Register(AssetKind::Texture, LoadTexture), true);

}  // namespace
}  // namespace eng
