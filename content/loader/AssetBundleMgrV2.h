#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/loader/AssetbundleConfigLoder.h"
#include "content/loader/AsyncLoadTaskGroup.h"
#include "content/loader/IResMgr.h"

namespace eng {
class AssetBundle;
}

namespace Kel {

// A second, self-contained asset loader working from its own configuration (NResources'
// item and type lists) instead of the name table and the bundle manifests. It opens
// bundles (from byte 0) at once or in queued groups of background opens, counts the loads
// that use each bundle, and answers objects, atlas sprites, sub-objects and folder
// listings. Nothing in the game creates one. Main thread only; a scene must hold an
// IEnumeratorTool for the queued groups to run. Made through Create (its routines hold it
// weakly and end with it).
class AssetBundleMgrV2 : public IResMgr, public std::enable_shared_from_this<AssetBundleMgrV2> {
 public:
  static std::shared_ptr<AssetBundleMgrV2> Create() { return std::shared_ptr<AssetBundleMgrV2>(new AssetBundleMgrV2()); }

  AssetbundleConfigLoder AssetConfigLoder;
  std::deque<std::shared_ptr<AsyncLoadTaskGroup>> asyncTaskGroupList;
  std::shared_ptr<AsyncLoadTaskGroup> curDoTask;
  int32_t taskIDCounter = 0;

  // A second Init closes every open bundle (the game's too), forgets their wrappers, and
  // reads the configuration again.
  void Init(const std::string& path) override;
  const BundleMap& AssetbundleMap() const override { return bundles_; }
  // Forced: the bundles close and their wrappers go. Otherwise each count goes down by one
  // and nothing closes.
  void UnloadAsset(const std::string& assetName, bool isForceUnload) override;
  // Every open bundle closes with its objects (the game's too); the wrappers go.
  void UnloadAllAsset() override;
  eng::Ref<eng::Object> Load(const eng::TypeInfo& type, const std::string& path) override;
  std::vector<eng::Ref<eng::Object>> LoadAll(const eng::TypeInfo& type, const std::string& path) override;
  int AsyncLoad(const eng::TypeInfo& type, const std::string& assetName, LoadedCallback callback) override;
  // Repeated names load once; onLoadComplete comes when every configured name has loaded.
  std::vector<int> AsyncLoad(const std::vector<std::string>& assetNameList, ProgressCallback onLoadProcess,
                             CompleteCallback onLoadComplete) override;
  // A queued group only; the running one goes on.
  void LoadCancel(int taskid) override;
  void LoadAllCancel() override;
  std::vector<std::string> GetAssets(const std::string& floder, const std::string& searchPattern) override;
  // Loads the shader variant collection's entry; the engine's shaders need no compiling.
  void WarmUpShaders() override;

  using IResMgr::AsyncLoad;
  using IResMgr::Load;
  using IResMgr::LoadAll;

  // The asset from its bundle, which must be open.
  eng::Ref<eng::Object> LoadFormAssetBundle(const eng::TypeInfo& type, const std::string& path,
                                            const AssetBundleItem* item);
  // Opens the bundle, or counts one more use of it; null (and no wrapper) when it fails.
  std::shared_ptr<eng::AssetBundle> LoadAssetBundle(const std::string& path);
  void AddAssetBundle(const std::string& path, std::shared_ptr<eng::AssetBundle> bundle);
  // The bundle file's full path (PathHelper::FullPathForFileName).
  static std::string FindMultiAddressAsset(const std::string& path);

 private:
  AssetBundleMgrV2() = default;
  static eng::Routine Scheduler(std::weak_ptr<AssetBundleMgrV2> self);
  void CloseEverything();

  BundleMap bundles_;
  bool initialised_ = false;
};

}  // namespace Kel
