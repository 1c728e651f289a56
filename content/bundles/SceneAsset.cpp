/*
 * Holds one reference to the scene's bundle between load and unload, if Bundles returned one.
 */
#include "content/bundles/SceneAsset.h"

#include "content/bundles/Assets.h"
#include "content/bundles/Bundle.h"
#include "content/bundles/Bundles.h"

namespace Kel {

void SceneAsset::OnLoad() { request = Bundles::Load(Assets::GetBundleName(assetPath())); }

void SceneAsset::OnUnload() {
  if (request) request->Release();
  request.reset();
}

}  // namespace Kel
