#pragma once
#include <memory>

#include "content/bundles/Asset.h"

namespace Kel {

class Bundle;

// A scene's bundle, opened at once; the engine then opens the scene from it by name.
class SceneAsset : public Asset {
 public:
  using Asset::Asset;
  Kind kind() const override { return Kind::Scene; }

  std::shared_ptr<Bundle> request;

 protected:
  void OnLoad() override;
  void OnUnload() override;
};

}  // namespace Kel
