#pragma once
#include <memory>

#include "content/bundles/Bundle.h"
#include "engine/time/RoutineStep.h"

namespace eng {
class AssetBundleCreateRequest;
}

namespace Kel {

// A bundle opened in the background; done when the open finished or failed.
class BundleAsync : public Bundle, public eng::RoutineStep {
 public:
  using Bundle::Bundle;

  float progress() override;
  bool isDone() override;
  eng::AssetBundle* assetBundle() override;
  void FinishOpen() override;

  bool MoveNext() override { return !isDone(); }
  eng::AssetBundle* Current() { return assetBundle(); }
  void Reset() {}

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  std::shared_ptr<eng::AssetBundleCreateRequest> _request;
};

}  // namespace Kel
