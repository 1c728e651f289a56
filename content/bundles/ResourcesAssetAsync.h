#pragma once
#include <memory>

#include "content/bundles/ResourcesAsset.h"

namespace eng {
class ResourceRequest;
}

namespace Kel {

// An object of the built-in resource store, loaded in the background.
class ResourcesAssetAsync : public ResourcesAsset {
 public:
  using ResourcesAsset::ResourcesAsset;
  Kind kind() const override { return Kind::ResourcesAsync; }

  bool isDone() override;

  std::shared_ptr<eng::ResourceRequest> request;
  int loadState = 0;

 protected:
  void OnLoad() override;
  void OnUnload() override;
};

}  // namespace Kel
