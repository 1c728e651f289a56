/*
 * Reports a scene as done once its bundles have opened or failed.
 */
#include "content/bundles/SceneAssetAsync.h"

namespace Kel {

bool SceneAssetAsync::isDone() {
  if (loadState == 2) return true;
  if (BundlesFailed()) return true;
  if (!BundlesDone()) return false;
  loadState = 2;
  return true;
}

}  // namespace Kel
