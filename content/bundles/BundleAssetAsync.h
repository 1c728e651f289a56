#pragma once
#include <memory>

#include "content/bundles/BundleAsset.h"

namespace eng {
class AssetBundleRequest;
}

namespace Kel {

// One object of a bundle, loaded in the background: the bundle and its dependencies
// first, then the object.
class BundleAssetAsync : public BundleAsset {
 public:
  using BundleAsset::BundleAsset;
  Kind kind() const override { return Kind::SingleAsync; }

  bool isDone() override;

  std::shared_ptr<eng::AssetBundleRequest> assetBundleRequest;
  int loadState = 0;  // 0 nothing asked yet, 1 object request under way, 2 finished

 protected:
  void OnLoad() override;
  void OnUnload() override;
  // Whether the bundle or one of its dependencies failed.
  bool BundlesFailed() const;
  bool BundlesDone() const;
};

}  // namespace Kel
