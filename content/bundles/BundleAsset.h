#pragma once
#include <memory>

#include "content/bundles/Asset.h"

namespace Kel {

class Bundle;

// One object of a bundle, loaded at once.
class BundleAsset : public Asset {
 public:
  using Asset::Asset;
  Kind kind() const override { return Kind::Single; }

  std::shared_ptr<Bundle> request;

 protected:
  void OnLoad() override;
  void OnUnload() override;
};

}  // namespace Kel
