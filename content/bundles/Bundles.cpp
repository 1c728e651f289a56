/*
 * Opens bundles by name, shares each open one among its holders and closes it when its count has
 * dropped. Loads meet in LoadInternal, which maps the name through the manifest, returns an open
 * entry or makes a new one, then opens its dependencies through itself. Each successful
 * LoadInternal adds one reference, which the caller gives back through Unload or, for a
 * dependency, UnloadDependencies does. Initialize or InitializeAsync has to set the manifest
 * first, because without it every load but that of the manifest bundle returns null. Closing is
 * left to Update, which has to be called regularly.
 */
#include "content/bundles/Bundles.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include "content/bundles/Bundle.h"
#include "content/bundles/BundleAsync.h"
#include "content/bundles/BundleWWW.h"
#include "content/bundles/Manifest.h"
#include "core/paths/PathHelper.h"
#include "core/paths/Utility.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/NameMatch.h"

namespace Kel {
namespace {

using Overrides = std::vector<Bundles::UrlOverride>;

// The list behind the pointer is never changed in place: writers swap in a new one, so a reader
// can walk its snapshot while another thread adds or clears overrides.
std::atomic<std::shared_ptr<const Overrides>>& OverrideList() {
  static std::atomic<std::shared_ptr<const Overrides>> list{std::make_shared<const Overrides>()};
  return list;
}

// The manifest bundle is named after the platform and opened from byte 0.
constexpr eng::Hash128 kManifestBundleHash(1, 0, 0, 0);

// "ui.hd" gives "ui" for '.'; a text without the character comes back whole.
std::string Before(const std::string& text, char c) {
  const size_t at = text.find(c);
  return at == std::string::npos ? text : text.substr(0, at);
}

}  // namespace

eng::Ref<eng::AssetBundleManifest> Bundles::manifest;
std::vector<std::string> Bundles::activeVariants;
std::string Bundles::dataPath;
std::vector<std::pair<std::string, std::shared_ptr<Bundle>>> Bundles::bundles_;

std::shared_ptr<Bundle> Bundles::Find(std::string_view name) {
  // Keys are stored in lower case, so the name has to be lowered in the same way before the
  // comparison.
  const std::string key = eng::LowerAscii(name);
  for (const auto& [k, bundle] : bundles_)
    if (k == key) return bundle;
  return nullptr;
}

void Bundles::Remove(const std::shared_ptr<Bundle>& bundle) {
  std::erase_if(bundles_, [&](const auto& entry) { return entry.second == bundle; });
}

// Returns false when the bundle fails to open as well as when it opens but holds no manifest
// object. Variants set earlier are dropped, so activeVariants has to be filled after this call.
bool Bundles::Initialize(const std::string& path) {
  activeVariants.clear();
  dataPath = path;
  manifest = nullptr;
  auto bundle = LoadInternal(Utility::GetPlatformName(), true, false, 0);
  if (!bundle || !bundle->error().empty()) return false;
  manifest = bundle->LoadAsset<eng::AssetBundleManifest>(eng::AssetBundleManifest::kObjectName);
  return static_cast<bool>(manifest);
}

// Each failure ends the routine without calling onComplete, so a caller that must notice failure
// needs its own check. The path is taken by value because the routine can outlive the caller's
// string.
eng::Routine Bundles::InitializeAsync(std::string path, std::function<void(std::shared_ptr<Bundle>)> onComplete) {
  activeVariants.clear();
  dataPath = std::move(path);
  auto platformBundle = LoadInternal(Utility::GetPlatformName(), true, true, 0);
  if (!platformBundle) co_return;
  // Plain waits: g++ 12 destroys a capturing lambda's copy twice inside a co_await expression.
  while (!platformBundle->isDone()) co_await eng::NextFrame();
  if (!platformBundle->error().empty()) co_return;
  auto found = platformBundle->LoadAsset<eng::AssetBundleManifest>(eng::AssetBundleManifest::kObjectName);
  if (!found) co_return;
  // This has to be set before the next load: "manifest" is loaded as an ordinary bundle, and
  // LoadInternal returns null for those while there is no manifest.
  manifest = found;
  auto listing = LoadInternal("manifest", false, true, 0);
  if (!listing) co_return;
  while (!listing->isDone()) co_await eng::NextFrame();
  if (!listing->error().empty()) co_return;
  // The listing arrives with the reference taken by LoadInternal still on it.
  if (onComplete) onComplete(listing);
}

std::shared_ptr<Bundle> Bundles::Load(const std::string& assetBundleName) {
  return LoadInternal(assetBundleName, false, false, 0);
}

std::shared_ptr<Bundle> Bundles::LoadAsync(const std::string& assetBundleName) {
  return LoadInternal(assetBundleName, false, true, 0);
}

void Bundles::Unload(const std::shared_ptr<Bundle>& bundle) {
  // Only the count drops here; the bundle stays open, and can be found and reused, until Update
  // closes it.
  if (bundle) bundle->Release();
}

// Null means the name was refused or no manifest is set. A bundle that fails while opening is
// still returned, with the reason in its error(), so callers have to check both.
std::shared_ptr<Bundle> Bundles::LoadInternal(const std::string& assetBundleName, bool isLoadingAssetBundleManifest,
                                              bool asyncRequest, int depth) {
  std::string name = assetBundleName;
  // The manifest bundle skips the name mapping and checks, since both would need the manifest that
  // it brings.
  if (!isLoadingAssetBundleManifest) {
    if (!manifest) return nullptr;
    name = RemapVariantName(assetBundleName);
    // Names come from the manifests and the name table, which arrive with content updates:
    // one may not reach a file outside the bundle folder.
    if (name.empty()) return nullptr;  // an asset no listing knows; its loader says so
    if (!Manifest::IsPlainRelativeName(name)) {
      eng::Console::Error("Bundles: the bundle name \"" + name + "\" is not a plain relative name; not opened");
      return nullptr;
    }
  }
  if (auto open = Find(name)) {
    // The entry may come from a background load that is still running, so a caller that wants it
    // at once has the bundle and its direct dependency list finished first.
    if (!asyncRequest) {
      open->FinishOpen();
      for (auto& dependency : open->dependencies) dependency->FinishOpen();
    }
    open->Retain();
    return open;
  }
  const std::string url = PathHelper::FullPathForFileName(name).FullPath();
  const eng::Hash128 hash = isLoadingAssetBundleManifest ? kManifestBundleHash : manifest->GetAssetBundleHash(name);
  std::shared_ptr<Bundle> bundle;
  // The address test comes first, so a synchronous request for an address gets a BundleWWW as
  // well.
  if (BundleWWW::IsAddress(url)) bundle = std::make_shared<BundleWWW>(url, hash);
  else if (asyncRequest) bundle = std::make_shared<BundleAsync>(url, hash);
  else bundle = std::make_shared<Bundle>(url, hash);
  bundle->name = name;
  // The entry goes into the table before its dependencies are opened. If A needs B and B lists A,
  // the inner load finds A here instead of opening it again without end.
  bundles_.emplace_back(eng::LowerAscii(name), bundle);
  bundle->Load();
  if (!isLoadingAssetBundleManifest) LoadDependencies(bundle, name, asyncRequest, depth + 1);
  // This is the caller's reference. The bundle is retained in the same way when it is found open
  // above, so each load needs one matching release.
  bundle->Retain();
  return bundle;
}

void Bundles::LoadDependencies(const std::shared_ptr<Bundle>& bundle, const std::string& assetBundleName,
                               bool asyncRequest, int depth) {
  if (!manifest) return;
  // A dependency that LoadInternal refuses is left out of the list and does not stop the bundle.
  // Those in the list each carry one reference owned by this bundle.
  for (const std::string& dependency : manifest->GetAllDependencies(assetBundleName))
    if (auto loaded = LoadInternal(dependency, false, asyncRequest, depth)) bundle->dependencies.push_back(loaded);
}

void Bundles::UnloadDependencies(const std::shared_ptr<Bundle>& bundle) {
  for (auto& dependency : bundle->dependencies) dependency->Release();
  // Clearing the list keeps a second call from releasing the same references twice.
  bundle->dependencies.clear();
}

// The requested variant is ignored and activeVariants decides, earlier entries first. With {"hd",
// "sd"} active and "ui.sd" and "ui.hd" in the manifest, a request for "ui.sd" ranks them 1 and 0
// and returns "ui.hd".
std::string Bundles::RemapVariantName(const std::string& assetBundleName) {
  const std::string base = Before(assetBundleName, '.');
  const std::vector<std::string> withVariant = manifest ? manifest->GetAllAssetBundlesWithVariant()
                                                        : std::vector<std::string>{};
  // This ranks behind any active variant but ahead of the INT_MAX that stands for no candidate, so
  // an inactive variant is picked only when no active one exists.
  constexpr int kNotActive = INT_MAX - 1;
  int best = INT_MAX;
  int bestIndex = -1;
  for (size_t i = 0; i < withVariant.size(); ++i) {
    const std::string& candidate = withVariant[i];
    const size_t dot = candidate.find('.');
    if (!eng::NamesMatch(candidate.substr(0, dot), base)) continue;
    const std::string variant = dot == std::string::npos ? std::string() : Before(candidate.substr(dot + 1), '.');
    auto it = std::find_if(activeVariants.begin(), activeVariants.end(),
                           [&](const std::string& v) { return eng::NamesMatch(v, variant); });
    const int rank = it == activeVariants.end() ? kNotActive : static_cast<int>(it - activeVariants.begin());
    // The strict comparison keeps the earliest candidate in manifest order when ranks are equal.
    if (rank < best) {
      best = rank;
      bestIndex = static_cast<int>(i);
    }
  }
  if (best == kNotActive) {
    eng::Console::Warning(
        "Ambigious asset bundle variant chosen because there was no matching active variant: " +
        withVariant[bestIndex]);
    return withVariant[bestIndex];
  }
  if (bestIndex >= 0) return withVariant[bestIndex];
  // Files are named as the manifest spells the bundle, so a name in another case is mapped to that.
  if (manifest)
    for (const std::string& known : manifest->GetAllAssetBundles())
      if (eng::NamesMatch(known, assetBundleName)) return known;
  // A name unknown to the manifest is passed on unchanged, so the later open decides what becomes
  // of it.
  return assetBundleName;
}

// Overrides are asked in the order they were added and the first non-empty answer wins; dataPath
// is used when none answers.
std::string Bundles::GetDataPath(const std::string& bundleName) {
  const auto overrides = OverrideList().load();
  for (const auto& callback : *overrides) {
    if (!callback) continue;
    std::string answer = callback(bundleName);
    if (!answer.empty()) return answer;
  }
  return dataPath;
}

void Bundles::AddUrlOverride(UrlOverride callback) {
  auto& list = OverrideList();
  auto current = list.load();
  for (;;) {
    auto next = std::make_shared<Overrides>(*current);
    // The callback is copied, not moved, because the loop may need it again.
    next->push_back(callback);
    // A failed exchange puts the list now in place into `current`, so the next round copies that
    // one and another thread's addition is not lost.
    if (list.compare_exchange_weak(current, std::shared_ptr<const Overrides>(std::move(next)))) return;
  }
}

void Bundles::ClearUrlOverrides() { OverrideList().store(std::make_shared<const Overrides>()); }

void Bundles::ClearCahe() {
  // The table is emptied before anything closes, so Find cannot return a bundle that is being
  // unloaded.
  auto open = std::move(bundles_);
  bundles_.clear();
  for (auto& [key, bundle] : open) {
    bundle->Unload();
    UnloadDependencies(bundle);
  }
}

void Bundles::Update() {
  std::vector<std::shared_ptr<Bundle>> unused;
  for (const auto& [key, bundle] : bundles_)
    if (bundle->isDone() && bundle->references <= 0) unused.push_back(bundle);
  // Closing runs in a second loop because Remove changes bundles_, which the first loop is
  // walking. The pointers in `unused` keep the bundles alive once they have left the table.
  for (auto& bundle : unused) {
    Remove(bundle);
    bundle->Unload();
    UnloadDependencies(bundle);
  }
}

void Bundles::ResetForTests() {
  ClearCahe();
  manifest = nullptr;
  activeVariants.clear();
  dataPath.clear();
  ClearUrlOverrides();
}

}  // namespace Kel
