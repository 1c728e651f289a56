/*
 * Loads assets out of bundles by way of the configured item list. A synchronous load looks up the
 * item, opens its dependencies and then its own bundle, and reads the object through the bundle's
 * wrapper. An asynchronous load packs the same bundle paths into a task group and queues it for
 * the Scheduler routine, which waits for one group to complete before it starts the next. Both
 * ways share bundles_, keyed by the bundle path as configured. Init must come first, since it
 * reads the configuration and starts the Scheduler.
 */
#include "content/loader/AssetBundleMgrV2.h"

#include <algorithm>
#include <set>

#include "content/loader/NResources.h"
#include "core/app/IEnumeratorTool.h"
#include "core/paths/PathHelper.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/NameMatch.h"
#include "engine/content/Resources.h"

namespace Kel {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && eng::NamesMatch(text.substr(0, prefix.size()), prefix);
}

// "ui/btn_ok" gives "btn_ok"; a path without a separator comes back whole.
std::string FileNamePart(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void AssetBundleMgrV2::CloseEverything() {
  eng::AssetBundle::UnloadAllAssetBundles(true);
  eng::Resources::UnloadUnusedAssets();
  bundles_.clear();  // their bundles are closed: a wrapper kept would hand out a dead one
}

void AssetBundleMgrV2::Init(const std::string&) {
  // The first Init closes nothing, so bundles that other code already has open survive it.
  if (initialised_) CloseEverything();
  initialised_ = true;
  // A fresh object is needed because Load keeps its earlier lists when a file is missing or
  // malformed.
  AssetConfigLoder = AssetbundleConfigLoder();
  AssetConfigLoder.Load(NResources::ASSET_CONFIG_PATH, NResources::ASSET_TYPES_PATH);
  IEnumeratorTool::StartCoroutine(Scheduler(weak_from_this()));
}

eng::Routine AssetBundleMgrV2::Scheduler(std::weak_ptr<AssetBundleMgrV2> weak) {
  for (;;) {
    {
      // The strong reference must end with this block. Held across the co_await, it would keep the
      // loader alive, and the loop, which ends when lock fails, would never stop.
      std::shared_ptr<AssetBundleMgrV2> self = weak.lock();
      if (!self) co_return;
      // At most one group starts per frame, and none while the current one is incomplete.
      if ((!self->curDoTask || self->curDoTask->IsComplete) && !self->asyncTaskGroupList.empty()) {
        self->curDoTask = self->asyncTaskGroupList.front();
        self->asyncTaskGroupList.pop_front();
        eng::Console::Info("【AssetbundleV2】开始执行异步加载：" + self->curDoTask->MainAssetName);
        self->curDoTask->Do();
      }
    }
    co_await eng::NextFrame();
  }
}

std::string AssetBundleMgrV2::FindMultiAddressAsset(const std::string& path) {
  return PathHelper::FullPathForFileName(path).FullPath();
}

std::shared_ptr<eng::AssetBundle> AssetBundleMgrV2::LoadAssetBundle(const std::string& path) {
  // The key is the path as configured, not the full path resolved below, so the paths stored in
  // items find the wrapper directly.
  if (auto it = bundles_.find(path); it != bundles_.end()) {
    ++it->second->UseCounter;
    return it->second->AssetBundle;
  }
  const std::string full = FindMultiAddressAsset(path);
  std::shared_ptr<eng::AssetBundle> bundle = full.empty() ? nullptr : eng::AssetBundle::LoadFromFile(full);
  if (!bundle) {
    eng::Console::Error("【AssetbundleV2】ab资源打开失败:" + path);
    return nullptr;
  }
  // The new wrapper starts at 0 and is counted inside AddAssetBundle, so the first load leaves
  // UseCounter at 1 and a second one, through the branch above, at 2.
  AddAssetBundle(path, bundle);
  return bundle;
}

// A path that already has a wrapper keeps it: the bundle passed in is ignored and the count goes
// up. A null bundle for an unknown path adds nothing.
void AssetBundleMgrV2::AddAssetBundle(const std::string& path, std::shared_ptr<eng::AssetBundle> bundle) {
  auto it = bundles_.find(path);
  if (it == bundles_.end()) {
    if (!bundle) return;
    it = bundles_.emplace(path, std::make_unique<AssetBundleWapper>(std::move(bundle))).first;
  }
  ++it->second->UseCounter;
}

eng::Ref<eng::Object> AssetBundleMgrV2::LoadFormAssetBundle(const eng::TypeInfo& type, const std::string& path,
                                                           const AssetBundleItem* item) {
  if (!item) {
    eng::Console::Error("不存在:" + path);
    return nullptr;
  }
  auto it = bundles_.find(item->AssetBundlePath);
  if (it == bundles_.end()) {
    eng::Console::Error("资源不存在:" + path + " - " + item->AssetBundlePath);
    return nullptr;
  }
  // The second test matters because both numbers default to -1: without it, an item with no type
  // would pass for an atlas whenever the type list has no atlas entry.
  if (item->AssetType == AssetConfigLoder.TYPE_SPRITE_ATLAS && item->AssetType >= 0)
    return it->second->LoadTextureFormAtlas(path);
  return it->second->LoadAsset(path, type);
}

eng::Ref<eng::Object> AssetBundleMgrV2::Load(const eng::TypeInfo& type, const std::string& path) {
  const auto [item, dependencies] = AssetConfigLoder.GetDependAssetsByName(type, path);
  if (!item) return nullptr;
  // Dependencies open before the asset's own bundle. One that fails is logged by LoadAssetBundle
  // and does not stop the load.
  for (const std::string& dependency : dependencies) LoadAssetBundle(dependency);
  LoadAssetBundle(item->AssetBundlePath);
  return LoadFormAssetBundle(type, path, item);
}

std::vector<eng::Ref<eng::Object>> AssetBundleMgrV2::LoadAll(const eng::TypeInfo& type, const std::string& path) {
  const AssetBundleItem* item = AssetConfigLoder.GetAssetBundleData(type, path);
  if (!item) return {};
  std::shared_ptr<eng::AssetBundle> bundle = LoadAssetBundle(item->AssetBundlePath);
  if (!bundle) return {};
  const std::vector<std::string> names = bundle->GetAllAssetNames();
  // A bundle's single asset is taken whatever its name.
  if (names.size() == 1) return bundle->LoadAssetWithSubAssets(names.front(), type);
  // The added dot ends the name: "ui/icon" finds "assets/ui/icon.png" but not
  // "assets/ui/icon_big.png".
  for (const std::string& name : names)
    if (name.find(path + ".") != std::string::npos) return bundle->LoadAssetWithSubAssets(name, type);
  return {};
}

int AssetBundleMgrV2::AsyncLoad(const eng::TypeInfo& type, const std::string& assetName, LoadedCallback callback) {
  const auto [item, dependencies] = AssetConfigLoder.GetDependAssetsByName(type, assetName);
  // The callback does not run in this case. Ids count up from 0, so -1 cannot be mistaken for a
  // queued group.
  if (!item) {
    eng::Console::Error("资源不存在:" + assetName);
    return -1;
  }
  std::vector<LoaderTaskData> tasks;
  for (const std::string& dependency : dependencies) tasks.push_back({dependency, &eng::Object::StaticType(), false});
  // The asset's own bundle goes last, because the group starts its tasks in list order.
  tasks.push_back({item->AssetBundlePath, &eng::Object::StaticType(), true});
  const eng::TypeInfo* wanted = &type;
  // The group receives a copy of the item, so it does not depend on the configuration list staying
  // as it is until the group runs.
  auto group = std::make_shared<AsyncLoadTaskGroup>(
      weak_from_this(), assetName, *item, std::move(tasks),
      [wanted, callback = std::move(callback)](const std::string& name, eng::Object* object) {
        eng::Console::Info("【AssetbundleV2】完成异步加载:" + name);
        // The group loads its object as a plain eng::Object, so the requested type is checked
        // here, and an object of another type reaches the callback as null.
        if (callback) callback(object && object->GetType().IsA(*wanted) ? object : nullptr);
      });
  group->Id = taskIDCounter++;
  asyncTaskGroupList.push_back(group);
  return group->Id;
}

std::vector<int> AssetBundleMgrV2::AsyncLoad(const std::vector<std::string>& assetNameList,
                                             ProgressCallback onLoadProcess, CompleteCallback onLoadComplete) {
  std::vector<std::string> names;
  // Progress is measured by the size of a map keyed by name, so repeats must go before total is
  // taken: {"a", "b", "a"} gives a total of 2, and a total of 3 would never be reached.
  for (const std::string& name : assetNameList)
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  const int total = static_cast<int>(names.size());
  // Shared by the callbacks, which run after this method has returned. A name whose object is null
  // still gets an entry and counts as finished.
  auto results = std::make_shared<std::map<std::string, eng::Object*>>();
  std::vector<int> ids;
  for (const std::string& name : names) {
    ids.push_back(AsyncLoad(eng::Object::StaticType(), name, [=](eng::Object* object) {
      (*results)[name] = object;
      const int count = static_cast<int>(results->size());
      if (onLoadProcess) onLoadProcess(count, total);
      if (count == total && onLoadComplete) onLoadComplete(*results);
    }));
  }
  return ids;
}

void AssetBundleMgrV2::LoadCancel(int taskid) {
  for (auto it = asyncTaskGroupList.begin(); it != asyncTaskGroupList.end(); ++it) {
    if ((*it)->Id != taskid) continue;
    (*it)->Cancel();
    // The return after this is required, since erasing invalidates the loop's iterator.
    asyncTaskGroupList.erase(it);
    return;
  }
}

void AssetBundleMgrV2::LoadAllCancel() {
  for (const auto& group : asyncTaskGroupList) group->Cancel();
  asyncTaskGroupList.clear();
}

void AssetBundleMgrV2::UnloadAsset(const std::string& assetName, bool isForceUnload) {
  // No type is given here, so the first item with this load path is the one unloaded.
  auto [item, paths] = AssetConfigLoder.GetDependAssetsByName(assetName);
  if (!item) return;
  paths.push_back(item->AssetBundlePath);
  for (const std::string& path : paths) {
    auto it = bundles_.find(path);
    if (it == bundles_.end()) continue;
    // A forced unload does not look at UseCounter, so a dependency shared with other assets closes
    // too.
    if (isForceUnload) {
      it->second->UnLoad();
      bundles_.erase(it);
    } else {
      --it->second->UseCounter;
    }
  }
}

void AssetBundleMgrV2::UnloadAllAsset() { CloseEverything(); }

std::vector<std::string> AssetBundleMgrV2::GetAssets(const std::string& floder, const std::string& searchPattern) {
  std::vector<std::string> out;
  // The slash keeps "ui" from matching "uiextra/btn", while subfolders such as "ui/sub/btn" are
  // included. It also leaves out items with an empty load path.
  const std::string prefix = floder + "/";
  for (const AssetBundleItem& item : AssetConfigLoder.AssetbundleItemList) {
    if (!StartsWithIgnoringCase(item.LoadPath, prefix)) continue;
    // The pattern is a plain prefix of the file name, not a wildcard: "btn" accepts "ui/btn_ok".
    if (!searchPattern.empty() && !StartsWithIgnoringCase(FileNamePart(item.LoadPath), searchPattern)) continue;
    out.push_back(item.LoadPath);
  }
  return out;
}

void AssetBundleMgrV2::WarmUpShaders() {
  const auto [item, dependencies] =
      AssetConfigLoder.GetDependAssetsByName("ShaderVariantCollection", NResources::ALL_SHADER_VARAINT_RUNTIME_PATH);
  if (!item) return;
  for (const std::string& dependency : dependencies) LoadAssetBundle(dependency);
  LoadAssetBundle(item->AssetBundlePath);
  // The returned object is dropped; what remains is the opened bundles, each counted as in use.
  LoadFormAssetBundle(eng::Object::StaticType(), NResources::ALL_SHADER_VARAINT_RUNTIME_PATH, item);
}

}  // namespace Kel
