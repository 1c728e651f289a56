#pragma once
#include <string>

namespace Kel {

// Where the second asset loader finds its configuration.
struct NResources {
  static constexpr const char* ASSET_CONFIG_PATH = "ArtConfig.Info";
  static constexpr const char* ASSET_TYPES_PATH = "AssetTypeConfig.Info";
  static constexpr const char* ALL_SHADER_VARAINT_RUNTIME_PATH = "Shader/AllShaders";
  static inline const std::string ALL_SHADER_VARAINT_ASSET_PATH =
      std::string("Assets/Resource/Runtime/") + ALL_SHADER_VARAINT_RUNTIME_PATH + ".shadervariants";
};

}  // namespace Kel
