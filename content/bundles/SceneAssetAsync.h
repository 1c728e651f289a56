#pragma once
#include "content/bundles/BundleAssetAsync.h"

namespace Kel {

// A scene's bundle, opened in the background; done when it and its dependencies are.
class SceneAssetAsync : public BundleAssetAsync {
 public:
  using BundleAssetAsync::BundleAssetAsync;
  Kind kind() const override { return Kind::SceneAsync; }

  bool isDone() override;
};

}  // namespace Kel
