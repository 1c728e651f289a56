/*
 * Opens the bundles of one queued load in the background and then hands over the finished asset.
 * Do starts the Loading routine, which once per frame tops up the running requests from taskList,
 * gives finished bundles to the loader, and loads the main asset when both lists are empty.
 * Requests in progress are kept in a map shared by all groups, keyed by bundle path.
 */
#include "content/loader/AsyncLoadTaskGroup.h"

#include "content/loader/AssetBundleMgrV2.h"
#include "core/app/IEnumeratorTool.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleCreateRequest.h"
#include "engine/time/Time.h"

namespace Kel {

std::map<std::string, std::shared_ptr<eng::AssetBundleCreateRequest>>& AsyncLoadTaskGroup::AB_LODING_LOCK_MAP() {
  static std::map<std::string, std::shared_ptr<eng::AssetBundleCreateRequest>> map;
  return map;
}

AsyncLoadTaskGroup::AsyncLoadTaskGroup(std::weak_ptr<AssetBundleMgrV2> loder, std::string mainAssetName,
                                       AssetBundleItem item, std::vector<LoaderTaskData> tasks,
                                       CompleteCallback onAllTaskCompleteCallback)
    : OnAllTaskCompleteCallback(std::move(onAllTaskCompleteCallback)),
      totalTaskNum(static_cast<int>(tasks.size())),
      MainAssetName(std::move(mainAssetName)),
      assetBundleItem(std::move(item)),
      loder(std::move(loder)),
      taskList(tasks.begin(), tasks.end()) {}

void AsyncLoadTaskGroup::Do() {
  if (isCancel) return;
  // The routine holds its own shared pointer, so the group lives until the routine ends even if
  // its other owners let go. The group must therefore be owned by a shared_ptr.
  IEnumeratorTool::StartCoroutine(Loading(shared_from_this()));
}

eng::Routine AsyncLoadTaskGroup::Loading(std::shared_ptr<AsyncLoadTaskGroup> self) {
  auto& locks = AB_LODING_LOCK_MAP();
  for (;;) {
    std::shared_ptr<AssetBundleMgrV2> loader = self->loder.lock();
    // Without a loader there is nowhere to put the bundles, so the group ends without calling
    // back.
    if (!loader) co_return;
    if (self->taskList.empty() && self->pending_.empty()) {
      eng::Console::Info("【AsyncLoadTaskGroup】任务完成:" + self->MainAssetName);
      self->IsComplete = true;
      eng::Ref<eng::Object> object =
          loader->LoadFormAssetBundle(eng::Object::StaticType(), self->MainAssetName, &self->assetBundleItem);
      loader.reset();
      if (self->OnAllTaskCompleteCallback) self->OnAllTaskCompleteCallback(self->MainAssetName, object.get());
      co_await eng::NextFrame();
      co_return;
    }
    while (!self->taskList.empty() && static_cast<int>(self->pending_.size()) < ASYNC_TASK_NUM) {
      const LoaderTaskData task = self->taskList.front();
      self->taskList.pop_front();
      // A bundle that is already open takes no request slot.
      if (loader->AssetbundleMap().count(task.AssetPath)) continue;
      // Indexing creates an empty entry for a new path. A request already there is shared, so the
      // same file is not opened twice at once.
      std::shared_ptr<eng::AssetBundleCreateRequest>& request = locks[task.AssetPath];
      if (!request)
        request = eng::AssetBundle::LoadFromFileAsync(AssetBundleMgrV2::FindMultiAddressAsset(task.AssetPath));
      self->pending_.emplace_back(task.AssetPath, request);
    }
    // Walking backwards keeps the remaining indexes right: erasing entry 2 does not move entries 0
    // and 1.
    for (size_t i = self->pending_.size(); i-- > 0;) {
      // The pair is copied on purpose, since path is still needed after its entry in pending_ is
      // erased.
      auto [path, request] = self->pending_[i];
      if (!request->isDone()) continue;
      if (auto bundle = request->assetBundle()) loader->AddAssetBundle(path, std::move(bundle));
      else eng::Console::Error("【LoadGroup】ab资源为空:" + path);
      self->pending_.erase(self->pending_.begin() + static_cast<std::ptrdiff_t>(i));
      // Removed after a failure too, so a later load of this path makes a new request.
      locks.erase(path);
    }
    eng::Console::Info("【AsyncLoadTaskGroup】剩余未完成任务:" +
                       std::to_string(self->pending_.size() + self->taskList.size()) +
                       " - frame: " + std::to_string(eng::Time::frameCount()));
    // Released before the wait, so that the routine does not keep the loader alive between frames.
    loader.reset();
    co_await eng::NextFrame();
  }
}

}  // namespace Kel
