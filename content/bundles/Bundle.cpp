/*
 * Opens a bundle file in one blocking step and reads objects from it, returning nothing once an
 * error is set. Object loads run inside a LoadingScope, so code that reads an object can ask
 * loading() which bundle it belongs to and attach the assets it references.
 */
#include "content/bundles/Bundle.h"

#include "content/bundles/Asset.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleRequest.h"

namespace Kel {
namespace {
// A stack because one bundle's load can trigger another's; the innermost is on top, and the outer
// one is current again when that scope ends.
std::vector<Bundle*>& LoadingStack() {
  static std::vector<Bundle*> stack;
  return stack;
}
}  // namespace

Bundle::Bundle(std::string url, eng::Hash128 hash) : path(std::move(url)), version(hash) {}

Bundle::~Bundle() = default;

// "ui.qv" gives 7 and "ui" gives 0; the suffix test is case-sensitive.
uint64_t Bundle::OffsetFor(std::string_view path) { return path.ends_with(".qv") ? kPrefixSize : 0; }

Bundle* Bundle::loading() { return LoadingStack().empty() ? nullptr : LoadingStack().back(); }

Bundle::LoadingScope::LoadingScope(Bundle* bundle) { LoadingStack().push_back(bundle); }
Bundle::LoadingScope::~LoadingScope() { LoadingStack().pop_back(); }

void Bundle::HoldReferencedAsset(std::shared_ptr<Asset> asset) {
  if (asset) referencedAssets_.push_back(std::move(asset));
}

void Bundle::ReleaseReferencedAssets() {
  // Moved to a local first, so a Release that reaches back to this bundle cannot disturb the loop.
  auto held = std::move(referencedAssets_);
  referencedAssets_.clear();
  for (auto& asset : held) asset->Release();
}

void Bundle::OnLoad() {
  if (path.empty()) {
    SetError(path + " LoadFromFile failed.");
    return;
  }
  _assetBundle = eng::AssetBundle::LoadFromFile(path, 0, OffsetFor(path));
  if (!_assetBundle) SetError(path + " LoadFromFile failed.");
}

void Bundle::OnUnload() {
  // The bundle closes before the assets its objects refer to are given back.
  if (_assetBundle) _assetBundle->Unload(true);
  _assetBundle.reset();
  ReleaseReferencedAssets();
}

eng::Ref<eng::Object> Bundle::LoadAsset(std::string_view assetName, const eng::TypeInfo& assetType) {
  if (!error().empty()) return nullptr;
  eng::AssetBundle* bundle = assetBundle();
  if (!bundle) return nullptr;
  LoadingScope scope(this);
  return bundle->LoadAsset(assetName, assetType);
}

std::shared_ptr<eng::AssetBundleRequest> Bundle::LoadAssetAsync(std::string_view assetName,
                                                                const eng::TypeInfo& assetType) {
  if (!error().empty()) return nullptr;
  eng::AssetBundle* bundle = assetBundle();
  if (!bundle) return nullptr;
  // No scope is set here, as the object is read later; BundleAssetAsync::isDone sets it while
  // polling.
  return bundle->LoadAssetAsync(assetName, assetType);
}

std::vector<eng::Ref<eng::Object>> Bundle::LoadAllAssets(std::string_view) {
  if (!error().empty()) return {};
  eng::AssetBundle* bundle = assetBundle();
  if (!bundle) return {};
  LoadingScope scope(this);
  return bundle->LoadAllAssets();
}

}  // namespace Kel
