#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace eng {
class AssetBundleManifest;
}

namespace Kel {

class Bundle;

// The table of open bundles with their dependencies, and the engine's bundle manifest.
// A bundle is opened once, counted by its holders and closed by the per-frame sweep when
// nobody holds it; a closed bundle gives back its dependencies only then, so a chain of
// dependencies closes one level per frame. Names are matched without regard to case.
class Bundles {
 public:
  using UrlOverride = std::function<std::string(const std::string& bundleName)>;  // "" for no answer

  static eng::Ref<eng::AssetBundleManifest> manifest;
  static std::vector<std::string> activeVariants;
  static std::string dataPath;

  static bool Initialize(const std::string& path);
  // A routine: opens the manifest bundle, then "manifest", in the background; onComplete
  // gets the second only when both opened.
  static eng::Routine InitializeAsync(std::string path, std::function<void(std::shared_ptr<Bundle>)> onComplete);

  static std::shared_ptr<Bundle> Load(const std::string& assetBundleName);
  static std::shared_ptr<Bundle> LoadAsync(const std::string& assetBundleName);
  static void Unload(const std::shared_ptr<Bundle>& bundle);

  static std::shared_ptr<Bundle> LoadInternal(const std::string& assetBundleName, bool isLoadingAssetBundleManifest,
                                              bool asyncRequest, int depth);
  static void LoadDependencies(const std::shared_ptr<Bundle>& bundle, const std::string& assetBundleName,
                               bool asyncRequest, int depth);
  static void UnloadDependencies(const std::shared_ptr<Bundle>& bundle);
  static std::string RemapVariantName(const std::string& assetBundleName);

  static std::string GetDataPath(const std::string& bundleName);
  static void AddUrlOverride(UrlOverride callback);
  static void ClearUrlOverrides();

  // Closes every open bundle whatever its count.
  static void ClearCahe();
  // The sweep: closes the open bundles that are done and held by nobody.
  static void Update();

  static std::shared_ptr<Bundle> Find(std::string_view name);
  static const std::vector<std::pair<std::string, std::shared_ptr<Bundle>>>& bundles() { return bundles_; }
  // ClearCahe, and forget the manifest, the variants, the path and the overrides.
  static void ResetForTests();

 private:
  static void Remove(const std::shared_ptr<Bundle>& bundle);
  static std::vector<std::pair<std::string, std::shared_ptr<Bundle>>> bundles_;  // lower-case name, in opening order
};

}  // namespace Kel
