/*
 * Loads in the background, with loadState 0 for idle, 1 for waiting and 2 for finished. The object
 * reaches asset_ only when isDone is polled.
 */
#include "content/bundles/ResourcesAssetAsync.h"

#include "engine/content/ResourceRequest.h"
#include "engine/content/Resources.h"

namespace Kel {

void ResourcesAssetAsync::OnLoad() {
  request = eng::Resources::LoadAsync(GetReourcesPath(assetPath()), assetType());
  // Without a request the load counts as finished, with no object.
  loadState = request ? 1 : 2;
}

void ResourcesAssetAsync::OnUnload() {
  ResourcesAsset::OnUnload();
  request.reset();
  loadState = 0;
}

bool ResourcesAssetAsync::isDone() {
  if (loadState == 2) return true;
  if (loadState == 1 && request && request->isDone()) {
    asset_ = request->asset();
    loadState = 2;
    return true;
  }
  return false;
}

}  // namespace Kel
