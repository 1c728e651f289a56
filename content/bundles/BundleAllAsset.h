#pragma once
#include <memory>

#include "content/bundles/Asset.h"

namespace Kel {

class Bundle;

// Every object of the bundle that holds the path, loaded at once into assetsArray.
class BundleAllAsset : public Asset {
 public:
  using Asset::Asset;
  Kind kind() const override { return Kind::All; }

  std::shared_ptr<Bundle> request;

 protected:
  void OnLoadAll() override;
  void OnUnload() override;
};

}  // namespace Kel
