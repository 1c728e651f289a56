#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/loader/AssetBundleItem.h"
#include "content/loader/LoaderTaskData.h"
#include "engine/time/Routine.h"

namespace eng {
class AssetBundleCreateRequest;
class Object;
}  // namespace eng

namespace Kel {

class AssetBundleMgrV2;

// One queued background load: opens the bundles of its tasks, at most ASYNC_TASK_NUM at a
// time, then takes the asset from its own bundle and calls back.
class AsyncLoadTaskGroup : public std::enable_shared_from_this<AsyncLoadTaskGroup> {
 public:
  using CompleteCallback = std::function<void(const std::string& assetName, eng::Object* object)>;
  static constexpr int ASYNC_TASK_NUM = 5;
  // Bundle path -> background open under way, shared by every group so that one bundle is
  // opened once at a time.
  static std::map<std::string, std::shared_ptr<eng::AssetBundleCreateRequest>>& AB_LODING_LOCK_MAP();
  static void ResetForTests() { AB_LODING_LOCK_MAP().clear(); }

  AsyncLoadTaskGroup(std::weak_ptr<AssetBundleMgrV2> loder, std::string mainAssetName, AssetBundleItem item,
                     std::vector<LoaderTaskData> taskList, CompleteCallback onAllTaskCompleteCallback);

  int Id = 0;
  bool IsComplete = false;
  CompleteCallback OnAllTaskCompleteCallback;
  int totalTaskNum = 0;
  std::string MainAssetName;
  AssetBundleItem assetBundleItem;  // a copy: the loader may read its configuration again meanwhile
  std::weak_ptr<AssetBundleMgrV2> loder;
  std::deque<LoaderTaskData> taskList;
  bool isCancel = false;

  // Starts the loading routine, unless cancelled.
  void Do();
  void Cancel() { isCancel = true; }

  // Opens waiting, as (bundle path, request).
  const std::vector<std::pair<std::string, std::shared_ptr<eng::AssetBundleCreateRequest>>>& pending() const {
    return pending_;
  }

 private:
  static eng::Routine Loading(std::shared_ptr<AsyncLoadTaskGroup> self);

  std::vector<std::pair<std::string, std::shared_ptr<eng::AssetBundleCreateRequest>>> pending_;
};

}  // namespace Kel
