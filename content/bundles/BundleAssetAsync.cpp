/*
 * Loads an object in steps driven by polling isDone: it waits for the bundle and its direct
 * dependencies, requests the object, then stores the result. A failure at the bundle stage counts
 * as done, with no object set.
 */
#include "content/bundles/BundleAssetAsync.h"

#include "content/bundles/Assets.h"
#include "content/bundles/Bundle.h"
#include "content/bundles/Bundles.h"
#include "engine/content/AssetBundleRequest.h"

namespace Kel {

void BundleAssetAsync::OnLoad() { request = Bundles::LoadAsync(Assets::GetBundleName(assetPath())); }

void BundleAssetAsync::OnUnload() {
  BundleAsset::OnUnload();
  assetBundleRequest.reset();
  loadState = 0;
}

bool BundleAssetAsync::BundlesFailed() const {
  if (!request) return true;
  if (!request->error().empty()) return true;
  for (const auto& dependency : request->dependencies)
    if (!dependency->error().empty()) return true;
  return false;
}

bool BundleAssetAsync::BundlesDone() const {
  // Needs a non-null request, which isDone ensures by calling BundlesFailed first.
  if (!request->isDone()) return false;
  for (const auto& dependency : request->dependencies)
    if (!dependency->isDone()) return false;
  return true;
}

bool BundleAssetAsync::isDone() {
  if (loadState == 2) return true;
  if (BundlesFailed()) return true;
  if (loadState == 1) {
    // Polling may read the object, so this bundle must be the current one meanwhile.
    Bundle::LoadingScope scope(request.get());
    if (!assetBundleRequest->isDone()) return false;
    asset_ = assetBundleRequest->asset();
    loadState = 2;
    return true;
  }
  if (!BundlesDone()) return false;
  // The done test may have found the open failed just now.
  if (BundlesFailed()) return true;
  assetBundleRequest = request->LoadAssetAsync(Assets::GetAssetName(assetPath()), assetType());
  // No request means nothing to wait for, so the state goes straight to 2.
  loadState = assetBundleRequest ? 1 : 2;
  return loadState == 2;
}

}  // namespace Kel
