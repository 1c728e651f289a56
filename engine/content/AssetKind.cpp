/*
 * Translates asset kinds to text names and back by searching one small table. The same table
 * decides which stored byte values count as known, and BundleFile::Parse relies on that to reject
 * entries.
 */
#include "engine/content/AssetKind.h"

#include <array>
#include <utility>

namespace eng {
namespace {
// A new enumerator needs a row here and a larger array size; without them its name is "unknown"
// and bundles that hold it fail to parse.
constexpr std::array<std::pair<AssetKind, std::string_view>, 11> kNames = {{
    {AssetKind::Text, "text"},
    {AssetKind::Binary, "binary"},
    {AssetKind::Template, "template"},
    {AssetKind::Scene, "scene"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Audio, "audio"},
    {AssetKind::Material, "material"},
    {AssetKind::Mesh, "mesh"},
    {AssetKind::Manifest, "manifest"},
    {AssetKind::Shader, "shader"},
    {AssetKind::Object, "object"},
}};
}  // namespace

std::string_view AssetKindName(AssetKind kind) {
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return "unknown";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
  for (const auto& [k, n] : kNames)
    if (n == name) return k;
  return std::nullopt;
}

bool IsKnownAssetKind(uint8_t value) {
  for (const auto& entry : kNames)
    if (static_cast<uint8_t>(entry.first) == value) return true;
  return false;
}

}  // namespace eng
