#pragma once
#include <memory>

#include "content/bundles/Bundle.h"
#include "engine/time/RoutineStep.h"

namespace eng {
class AssetBundleCreateRequest;
}

namespace Kel {

// A bundle fetched from an address ("http://", "file://", ...) through the engine's
// download cache, keyed by the bundle's content hash.
class BundleWWW : public Bundle, public eng::RoutineStep {
 public:
  using Bundle::Bundle;

  float progress() override;
  bool isDone() override;
  eng::AssetBundle* assetBundle() override;
  void FinishOpen() override;

  bool MoveNext() override { return !isDone(); }
  eng::AssetBundle* Current() { return assetBundle(); }
  void Reset() {}

  static bool IsAddress(std::string_view url);

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  std::shared_ptr<eng::AssetBundleCreateRequest> _request;
};

}  // namespace Kel
