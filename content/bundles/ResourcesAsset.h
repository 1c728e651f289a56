#pragma once
#include <string>
#include <string_view>

#include "content/bundles/Asset.h"

namespace Kel {

// An object of the engine's built-in resource store, loaded at once.
class ResourcesAsset : public Asset {
 public:
  using Asset::Asset;
  Kind kind() const override { return Kind::Resources; }

  // "Assets/Resources/UI/icon.png" -> "UI/icon"; a path without "/Resources/" loses only
  // its extension.
  static std::string GetReourcesPath(std::string_view path);

 protected:
  void OnLoad() override;
  void OnUnload() override;
};

}  // namespace Kel
