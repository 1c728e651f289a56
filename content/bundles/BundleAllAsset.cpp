/*
 * Opens the bundle listed for the path, takes all its objects, and holds one bundle reference from
 * load until unload.
 */
#include "content/bundles/BundleAllAsset.h"

#include "content/bundles/Assets.h"
#include "content/bundles/Bundle.h"
#include "content/bundles/Bundles.h"

namespace Kel {

void BundleAllAsset::OnLoadAll() {
  request = Bundles::Load(Assets::GetBundleName(assetPath()));
  if (request) assetsArray_ = request->LoadAllAssets(Assets::GetAssetName(assetPath()));
}

void BundleAllAsset::OnUnload() {
  if (request) request->Release();
  request.reset();
  assetsArray_.clear();
}

}  // namespace Kel
