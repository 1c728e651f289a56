#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// What an entry of an asset bundle holds. The numbers are stored in bundle files.
enum class AssetKind : uint8_t {
  Text = 1,      // plain text (TextAsset)
  Binary = 2,    // raw bytes (TextAsset)
  Template = 3,  // an object tree as JSON (engine/scene/TemplateLoader.h)
  Scene = 4,     // a scene as JSON; opened through the scene manager, never loaded as an object
  Texture = 5,   // PNG bytes; sprites in the entry's meta
  Audio = 6,     // WAV or OGG bytes
  Material = 7,  // JSON
  Mesh = 8,      // JSON
  Manifest = 9,  // the bundle manifest (AssetBundleManifest) as JSON
  Shader = 10,   // JSON naming a built-in shader
  Object = 11,   // JSON of a registered engine object by its fields (animation clips, controllers)
};

std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);
bool IsKnownAssetKind(uint8_t value);

}  // namespace eng
