/*
 * Opens the bundle listed for the path, reads one object by name and type, and holds its bundle
 * reference until unload.
 */
#include "content/bundles/BundleAsset.h"

#include "content/bundles/Assets.h"
#include "content/bundles/Bundle.h"
#include "content/bundles/Bundles.h"

namespace Kel {

void BundleAsset::OnLoad() {
  request = Bundles::Load(Assets::GetBundleName(assetPath()));
  if (request) asset_ = request->LoadAsset(Assets::GetAssetName(assetPath()), assetType());
}

void BundleAsset::OnUnload() {
  if (request) request->Release();
  request.reset();
}

}  // namespace Kel
