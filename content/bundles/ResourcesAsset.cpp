/*
 * Loads an object from the resource store under a path cut down from the asset path.
 */
#include "content/bundles/ResourcesAsset.h"

#include "engine/content/Resources.h"

namespace Kel {

std::string ResourcesAsset::GetReourcesPath(std::string_view path) {
  if (path.empty()) return {};
  std::string p(path);
  if (const size_t dot = p.find_last_of('.'); dot != std::string::npos && dot != 0) p.erase(dot);
  constexpr std::string_view kFolder = "/Resources/";
  // The last folder counts: "A/Resources/B/Resources/c.png" gives "c".
  if (const size_t at = p.rfind(kFolder); at != std::string::npos) p.erase(0, at + kFolder.size());
  return p;
}

void ResourcesAsset::OnLoad() { asset_ = eng::Resources::Load(GetReourcesPath(assetPath()), assetType()); }

void ResourcesAsset::OnUnload() { asset_ = nullptr; }

}  // namespace Kel
