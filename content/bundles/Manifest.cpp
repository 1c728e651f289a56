/*
 * Parses the bundle listing and answers lookups between asset paths and bundles. Load empties
 * everything, then fills two lists with names as written and two maps with lower-case keys whose
 * values are indexes into those lists. The maps are shared by all Manifest objects while the lists
 * belong to one, so lookups check an index before using it.
 */
#include "content/bundles/Manifest.h"

#include "engine/console/Console.h"
#include "engine/content/NameMatch.h"

namespace Kel {

void Manifest::Init() {
  amap.clear();
  bmap.clear();
  allAssets.clear();
  allBundles.clear();
}

// Accepts "ui/icons"; refuses "/ui", "ui\icons", "ui//icons" and "../ui".
bool Manifest::IsPlainRelativeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes the end so that a trailing slash is caught: for "ui/" the second round
  // starts at 3, finds an empty segment and refuses the name.
  while (start <= name.size()) {
    const size_t slash = name.find('/', start);
    const std::string_view segment = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

void Manifest::Load(std::string_view text) {
  Init();
  int currentBundle = -1;
  bool skippingBundle = false;
  size_t pos = 0;
  while (pos < text.size()) {
    // Lines end with "\n", "\r\n" or "\r", as a text reader splits them.
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end;
    // A "\r\n" pair is stepped over as one line end.
    if (pos < text.size()) pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    if (line.empty()) continue;

    if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      const std::string name(line.substr(0, colon));
      if (!IsPlainRelativeName(name)) {
        eng::Console::Error("Manifest.txt: the bundle name \"" + name +
                            "\" is not a plain relative name; its assets are skipped");
        // currentBundle still points at the previous bundle, so without this flag the refused
        // bundle's assets would be added to that one.
        skippingBundle = true;
        continue;
      }
      skippingBundle = false;
      allBundles.push_back(name);
      const std::string key = eng::LowerAscii(name);
      // A repeated name keeps its first asset list, and assets under the repeat are appended to
      // it. allBundles still gets a second entry.
      if (bmap.count(key)) eng::Console::Error("发现重复的包名字，需要检查：" + name);
      else bmap[key] = {};
      currentBundle = static_cast<int>(allBundles.size()) - 1;
      continue;
    }
    if (skippingBundle) continue;
    while (!line.empty() && line.front() == '\t') line.remove_prefix(1);
    if (currentBundle < 0) {
      eng::Console::Warning("Manifest.txt: the asset " + std::string(line) + " comes before any bundle line; skipped");
      continue;
    }
    allAssets.emplace_back(line);
    bmap[eng::LowerAscii(allBundles[currentBundle])].push_back(static_cast<int>(allAssets.size()) - 1);
    // For a path listed under two bundles the later one wins here, while both bundles keep it in
    // their asset lists.
    amap[eng::LowerAscii(line)] = currentBundle;
  }
}

std::string Manifest::GetBundleName(std::string_view assetPath) const {
  auto it = amap.find(eng::LowerAscii(assetPath));
  if (it == amap.end() || it->second < 0 || it->second >= static_cast<int>(allBundles.size())) return {};
  return allBundles[it->second];
}

std::string Manifest::GetAssetName(std::string_view assetPath) {
  // "Assets/UI/icon.png" gives "icon.png"; a path without a slash is returned whole.
  const size_t slash = assetPath.find_last_of('/');
  return std::string(slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1));
}

bool Manifest::ContainsBundle(std::string_view bundle) const { return bmap.count(eng::LowerAscii(bundle)) != 0; }

bool Manifest::ContainsAsset(std::string_view assetPath) const { return amap.count(eng::LowerAscii(assetPath)) != 0; }

std::vector<std::string> Manifest::GetBundleAssets(std::string_view bundleName) const {
  std::vector<std::string> out;
  auto it = bmap.find(eng::LowerAscii(bundleName));
  if (it == bmap.end()) return out;
  // Assets come back in listing order, spelled as in the listing.
  for (int i : it->second)
    if (i >= 0 && i < static_cast<int>(allAssets.size())) out.push_back(allAssets[i]);
  return out;
}

}  // namespace Kel
