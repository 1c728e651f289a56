#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/bundles/BundleLogger.h"
#include "engine/content/Hash128.h"
#include "engine/object/Ref.h"

namespace eng {
class AssetBundle;
class AssetBundleRequest;
class TypeInfo;
}  // namespace eng

namespace Kel {

class Asset;

// One open bundle file, counted by its holders (handles, and bundles that depend on it).
// This kind opens its file at once; BundleAsync and BundleWWW open in the background.
class Bundle : public BundleLogger {
 public:
  Bundle(std::string url, eng::Hash128 hash);
  ~Bundle() override;
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  // ".qv" files carry a prefix of this many bytes in front of the bundle data.
  static constexpr uint64_t kPrefixSize = 7;
  static uint64_t OffsetFor(std::string_view path);

  int references = 0;
  std::vector<std::shared_ptr<Bundle>> dependencies;  // each holds one reference for this bundle
  std::string path;
  std::string name;
  eng::Hash128 version;

  virtual const std::string& error() const { return error_; }
  virtual void SetError(std::string error) { error_ = std::move(error); }
  virtual float progress() { return 1.0f; }
  virtual bool isDone() { return true; }
  virtual eng::AssetBundle* assetBundle() { return _assetBundle.get(); }

  void Load() { OnLoad(); }
  void Unload() { OnUnload(); }
  // A synchronous load of a bundle that is opening in the background finishes the open
  // first; this kind is open at once.
  virtual void FinishOpen() {}

  eng::Ref<eng::Object> LoadAsset(std::string_view assetName, const eng::TypeInfo& assetType);
  template <class T>
  eng::Ref<T> LoadAsset(std::string_view assetName) {
    return eng::RefCast<T>(LoadAsset(assetName, T::StaticType()));
  }
  std::shared_ptr<eng::AssetBundleRequest> LoadAssetAsync(std::string_view assetName, const eng::TypeInfo& assetType);
  // Every object of the bundle; the name is not used.
  std::vector<eng::Ref<eng::Object>> LoadAllAssets(std::string_view assetName);

  void Retain() { ++references; }
  void Release() { --references; }

  // Assets that this bundle's objects reference ({"$asset"} in templates): held while the
  // bundle is open, since the objects live exactly that long, and given back when it closes.
  void HoldReferencedAsset(std::shared_ptr<Asset> asset);
  // The bundle whose objects are being read now, or null; set around every object load.
  static Bundle* loading();
  class LoadingScope {
   public:
    explicit LoadingScope(Bundle* bundle);
    ~LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
  };

 protected:
  virtual void OnLoad();
  virtual void OnUnload();
  void ReleaseReferencedAssets();

  std::shared_ptr<eng::AssetBundle> _assetBundle;

 private:
  std::string error_;
  std::vector<std::shared_ptr<Asset>> referencedAssets_;
};

}  // namespace Kel
