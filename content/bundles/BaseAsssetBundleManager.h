#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

class Asset;

// The two indexes of what was loaded by bundle and name. Bundle texts and asset names are
// matched without regard to case; object names in the texture index exactly.
class BaseAsssetBundleManager : public eng::Behaviour {
  ENG_TYPE(BaseAsssetBundleManager, eng::Behaviour)

 public:
  // bundle -> asset name -> handle
  static std::map<std::string, std::map<std::string, std::shared_ptr<Asset>>> s_loadedAssets;
  // bundle -> object name -> the single objects of a bundle loaded as a whole (sprites of a sheet)
  static std::map<std::string, std::map<std::string, eng::Ref<eng::Object>>> s_loadedTexture;

  static void AddAsset(std::string_view rawPath, std::string_view assetName, const std::shared_ptr<Asset>& asset);
  static std::shared_ptr<Asset> GetAsset(std::string_view assetBundleName, std::string_view assetName);
  // Removes the entry only while it still names this handle.
  static void RemoveAsset(std::string_view rawPath, std::string_view assetName, const Asset* asset);

  static void AddTexture(std::string_view rawPath, std::string_view assetName, eng::Object* asset);
  // Null for a missing or destroyed object.
  static eng::Object* GetTexture(std::string_view assetBundleName, std::string_view assetName);
  template <class T>
  static T* GetTexture(std::string_view assetBundleName, std::string_view assetName) {
    return dynamic_cast<T*>(GetTexture(assetBundleName, assetName));
  }

  static std::string BundleKey(std::string_view rawPath);
};

}  // namespace Kel
