/*
 * Turns a bundle and asset name into an asset path through the table read from buildInfo.json,
 * loads that path through the Assets registry and ties the handle to an owner that gives it back.
 * Initialize has to run before names resolve, since GetResPath looks in the table it fills. Loaded
 * handles are indexed by name, and sprites by bundle and sprite name; unload callbacks and
 * StartUnload take those entries out again. The asynchronous loads run as routines that poll a
 * handle once a frame before going on.
 */
#include "content/bundles/AssetBundleManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/bundles/Asset.h"
#include "content/bundles/Assets.h"
#include "content/bundles/Bundle.h"
#include "content/bundles/BundleAsset.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "content/bundles/ScenesRef.h"
#include "core/log/Log.h"
#include "core/paths/FileHelper.h"
#include "core/paths/I18nHelper.h"
#include "core/paths/PathHelper.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/NameMatch.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {

std::string WithoutSlashes(std::string text) {
  std::erase(text, '/');
  return text;
}

// A file inside the Android package has no path a stream could open, so it is read through the
// platform, which needs a current engine. On failure `out` keeps its old content.
bool ReadWholeFile(const std::string& fullPath, std::string& out) {
  if (FileHelper::IsAndroidStreamingAssets(fullPath)) {
    if (!eng::Engine::HasCurrent()) return false;
    std::vector<uint8_t> bytes;
    if (!eng::Engine::Current().platform().ReadPackageFile(FileHelper::PackageAddress(fullPath), bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
  }
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// The index entry of a handle goes when the handle is unloaded with no reference left.
std::function<void()> ForgetOnUnload(const std::string& rawPath, const std::string& realName, const Asset* handle) {
  // Captures the handle as a plain pointer: the callback is stored in the handle itself, and a
  // shared_ptr would keep it alive through its own member. The pointer is valid when Unload runs
  // the callback, as the handle is then still there.
  return [rawPath, realName, handle] {
    if (handle->references() == 0) BaseAsssetBundleManager::RemoveAsset(rawPath, realName, handle);
  };
}

}  // namespace

ENG_REGISTER(AssetBundleManager) {}

eng::Ref<AssetBundleManager> AssetBundleManager::m_s_instance;
std::map<std::string, std::vector<std::string>> AssetBundleManager::m_s_buildInfos;
std::map<std::string, std::string> AssetBundleManager::m_s_res_path_cache;
std::string AssetBundleManager::m_s_curLang;
std::string AssetBundleManager::m_s_defaultLang;

void AssetBundleManager::Awake() { m_s_instance = eng::Ref<AssetBundleManager>(this); }

void AssetBundleManager::OnDestroy() {
  // A newer instance may have taken the slot in Awake, so an old one clears it only while it still
  // holds it.
  if (m_s_instance.raw() == this) m_s_instance = nullptr;
}

// The old table is dropped first, so a failed read leaves no names rather than outdated ones. Keys
// are stored as written, while GetResPath looks them up in lower case, so the file has to spell
// them in lower case.
bool AssetBundleManager::ReadBuildInfo() {
  m_s_buildInfos.clear();
  const std::string fullPath = PathHelper::FullPathForFileName("buildInfo.json").FullPath();
  std::string text;
  if (fullPath.empty() || !ReadWholeFile(fullPath, text)) {
    Log::Error("could not load buildInfo.json");
    return false;
  }
  // With exceptions switched off, malformed text gives a discarded value, which the next check
  // catches.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("could not load buildInfo.json", "not a JSON object");
    return false;
  }
  for (const auto& [key, paths] : doc.items()) {
    if (!paths.is_array()) continue;
    // Creates the entry even for an empty array; GetResPath then finds the name but gives an empty
    // path.
    std::vector<std::string>& list = m_s_buildInfos[key];
    for (const auto& path : paths)
      if (path.is_string()) list.push_back(path.get<std::string>());
  }
  return true;
}

// The result is that of the bundle setup alone: without a name table it can still be true, and
// names then resolve to an empty path. The path cache is not cleared here.
bool AssetBundleManager::Initialize() {
  m_s_curLang = eng::LowerAscii(WithoutSlashes(PathHelper::GetCurLangPath()));
  m_s_defaultLang = eng::LowerAscii(WithoutSlashes(I18nHelper::GetCurLangFolder(EnumI18nType::kDefault)));
  ReadBuildInfo();
  InstallAssetResolver();
  return Assets::Initialize();
}

void AssetBundleManager::InstallAssetResolver() {
  if (!eng::Engine::HasCurrent()) return;
  eng::Engine::Current().SetAssetResolver([](const std::string& address, const eng::TypeInfo& type) {
    const size_t slash = address.find('/');
    // Splits at the first slash: "prop/cup" gives "prop" and "cup", "prop/a/b" gives "prop" and
    // "a/b". "prop", "/cup" and "prop/" lack one of the names and resolve to null.
    if (slash == std::string::npos || slash == 0 || slash + 1 == address.size()) return eng::Ref<eng::Object>();
    std::shared_ptr<Asset> handle = LoadResource(address.substr(0, slash), address.substr(slash + 1), type);
    if (!handle) return eng::Ref<eng::Object>();
    eng::Ref<eng::Object> object = handle->assetRef();
    // The reference lives as long as what holds it: the bundle whose object is being read,
    // or else the current scene.
    Bundle* holder = Bundle::loading();
    auto* single = dynamic_cast<BundleAsset*>(handle.get());
    // LoadResource returned the handle with a reference. When the handle's request is the very
    // bundle being read, that reference is given back at once, as the bundle would otherwise hold
    // on to a handle that rests on itself.
    if (holder && single && single->request.get() == holder) handle->Release();  // its own bundle
    else if (holder) holder->HoldReferencedAsset(handle);
    else if (ScenesRef* marker = ScenesRef::Instance())  // the scene being loaded, else the active one
      AutoReleaseOnDestroy(marker->gameObject(), handle);
    return object;
  });
}

std::string AssetBundleManager::GetResPath(const std::string& rawPath, const std::string& realName) {
  // "Prop" and "Cup" become "prop@cup", the key form of both the name table and the path cache.
  const std::string key = eng::LowerAscii(rawPath + "@" + realName);
  if (auto cached = m_s_res_path_cache.find(key); cached != m_s_res_path_cache.end()) return cached->second;
  auto entry = m_s_buildInfos.find(key);
  if (entry == m_s_buildInfos.end()) return {};
  const std::vector<std::string>& list = entry->second;
  std::string result;
  // A single candidate is taken whatever its language; an empty list leaves the result empty.
  if (list.size() < 2) {
    if (!list.empty()) result = list.front();
  } else {
    const std::string& cur = PathHelper::GetCurLangPath();
    const std::string def = WithoutSlashes(I18nHelper::GetCurLangFolder(EnumI18nType::kDefault));
    std::string fallback;
    for (const std::string& path : list) {
      // The first path of the current language ends the search, while the default language is just
      // remembered. With current "en", default "zh" and the list "ui/zh/a", "ui/en/a", the first
      // path becomes the fallback and the second the result; with current "fr" the search runs out
      // and "ui/zh/a" is used.
      if (path.find(def) != std::string::npos) fallback = path;
      if (!cur.empty() && path.find(cur) != std::string::npos) {
        result = path;
        break;
      }
    }
    if (result.empty()) result = fallback;
  }
  // An empty result is cached too, but a name missing from the table returned earlier and is not.
  // Answers depend on the language at the first lookup, so after a language change the cache has
  // to be cleared.
  m_s_res_path_cache[key] = result;
  return result;
}

std::shared_ptr<Asset> AssetBundleManager::LoadResource(const std::string& rawPath, const std::string& realName,
                                                        const eng::TypeInfo& type) {
  const std::string path = GetResPath(rawPath, realName);
  std::shared_ptr<Asset> handle = Assets::Load(path, type);
  handle->unloadCallback = ForgetOnUnload(rawPath, realName, handle.get());
  // An object of another type counts as a failed load. The reference is then given back, which
  // lets the registry's sweep unload the handle, and the name is not indexed. On success the
  // reference passes to the caller.
  if (!handle->asset() || !handle->asset()->GetType().IsA(type)) {
    Log::ErrorFormat("could not load res {0} from {1}", realName, rawPath);
    handle->Release();
    return nullptr;
  }
  AddAsset(rawPath, realName, handle);
  return handle;
}

std::vector<eng::Ref<eng::Object>> AssetBundleManager::LoadAllResource(const std::string& rawPath,
                                                                       const std::string& realName,
                                                                       eng::Component* bindSpriteObj,
                                                                       const eng::TypeInfo& type) {
  const std::string path = GetResPath(rawPath, realName);
  if (path.empty()) {
    Log::ErrorFormat("could not load res {0} from {1}", realName, rawPath);
    return {};
  }
  std::shared_ptr<Asset> handle = Assets::LoadAll(path, type);
  const Asset* raw = handle.get();
  // The sprite index of the bundle goes whatever the count says, because its entries are plain
  // pointers to objects of the handle being unloaded.
  handle->unloadCallback = [rawPath, realName, raw] {
    if (raw->references() == 0) RemoveAsset(rawPath, realName, raw);
    s_loadedTexture.erase(BundleKey(rawPath));
  };
  AddAsset(rawPath, realName, handle);
  std::vector<eng::Ref<eng::Object>> array;
  // Null entries and objects that are not a `type` are left out, so the result can be shorter than
  // the handle's own array.
  for (const auto& object : handle->assetsArray())
    if (object && object->GetType().IsA(type)) array.push_back(object);
  if (bindSpriteObj) {
    AutoReleaseOnDestroy(bindSpriteObj->gameObject(), handle);
    // Indexed by each object's own name, which is what GetSpriteObj later looks up.
    for (const auto& object : array) AddTexture(rawPath, object->name(), object.get());
  }
  return array;
}

void AssetBundleManager::LoadResourceAsync(const std::string& rawPath, const std::string& realName,
                                           const eng::TypeInfo& type, LoadedCallback callback) {
  const std::string path = GetResPath(rawPath, realName);
  // An empty path is logged but does not stop the call: the load goes on, and the completion
  // routine still reports back through the callback.
  if (path.empty()) Log::ErrorFormat("could not load res {0} from {1}", realName, rawPath);
  std::shared_ptr<Asset> handle = Assets::LoadAsync(path, type);
  handle->unloadCallback = ForgetOnUnload(rawPath, realName, handle.get());
  if (eng::Engine::HasCurrent())
    eng::Engine::Current().StartRoutine(LoadResourceAsyncCompletion(rawPath, realName, handle, std::move(callback)));
}

// The parameters are taken by value because the routine goes on after the caller has returned,
// when references to its strings could dangle.
eng::Routine AssetBundleManager::LoadResourceAsyncCompletion(std::string rawPath, std::string realName,
                                                             std::shared_ptr<Asset> handle, LoadedCallback callback) {
  if (!handle) co_return;
  while (!handle->isDone()) co_await eng::NextFrame();
  eng::Object* object = handle->asset();
  if (object && object->GetType().IsA(handle->assetType())) {
    AddAsset(rawPath, realName, handle);
  } else {
    Log::ErrorFormat("could not load res {0} from {1}", realName, rawPath);
    handle->Release();
  }
  // Runs after success and failure alike, and after indexing, so the callback can already look the
  // handle up by name.
  if (callback) callback(rawPath, realName);
}

// Loads one entry at a time: the completion of one starts the next, until the list is empty. The
// list is shared with the caller and kept alive by the lambda.
void AssetBundleManager::LoadResourcesQAsync(std::shared_ptr<LoadList> needLoadDic, LoadedCallback progressCallback) {
  if (!needLoadDic || needLoadDic->empty()) return;
  // Copies, not a structured binding: clang 14 cannot capture one in a lambda.
  const std::string bundle = needLoadDic->front().first;
  const std::string asset = needLoadDic->front().second;
  LoadResourceAsync(bundle, asset, eng::Object::StaticType(),
                    [needLoadDic, progressCallback, bundle, asset](const std::string&, const std::string&) {
                      if (progressCallback) progressCallback(bundle, asset);
                      // Searched by value, since the progress callback, which still sees the
                      // finished entry, may have changed the list. One match is erased, so a pair
                      // listed twice is loaded twice.
                      auto it = std::find(needLoadDic->begin(), needLoadDic->end(), std::make_pair(bundle, asset));
                      if (it != needLoadDic->end()) needLoadDic->erase(it);
                      if (!needLoadDic->empty()) LoadResourcesQAsync(needLoadDic, progressCallback);
                    });
}

eng::Sprite* AssetBundleManager::LoadSprite(eng::Component* bindSpriteObj, const std::string& bundleName,
                                            const std::string& spriteName) {
  // The cast also fails for an object of that name that is not a sprite, and the fallback is then
  // used. NULL_SPRITE splits into bundle "res_uicommon" and sprite "btn_com_1009".
  if (auto* sprite = dynamic_cast<eng::Sprite*>(GetSpriteObj(bindSpriteObj, bundleName, spriteName))) return sprite;
  const std::string fallback = NULL_SPRITE;
  const size_t slash = fallback.find('/');
  return dynamic_cast<eng::Sprite*>(GetSpriteObj(bindSpriteObj, fallback.substr(0, slash), fallback.substr(slash + 1)));
}

eng::Object* AssetBundleManager::GetSpriteObj(eng::Component* bindSpriteObj, const std::string& bundleName,
                                              const std::string& spriteName) {
  eng::Object* object = GetTexture(bundleName, spriteName);
  // A sheet is indexed with the bundle name in both places, just as the LoadAllResource call below
  // registers it.
  std::shared_ptr<Asset> sheet = object ? GetAsset(bundleName, bundleName) : nullptr;
  // A sprite is only handed out with a reference on its sheet, so a sprite whose sheet is no
  // longer indexed is loaded again rather than shown from a bundle that may be gone.
  if (!object || !sheet || sheet->unloaded()) {
    LoadAllResource(bundleName, bundleName, bindSpriteObj);
    return GetTexture(bundleName, spriteName);
  }
  // Each hand-out takes its own reference, paired with the release registered for the component's
  // object. The reload path above needs none, as LoadAllResource registers the one its load took.
  sheet->Retain();
  AutoReleaseOnDestroy(bindSpriteObj ? bindSpriteObj->gameObject() : nullptr, sheet);
  return object;
}

std::shared_ptr<Asset> AssetBundleManager::LoadLevel(const std::string& rawPath, const std::string& realName) {
  const std::string path = GetResPath(rawPath, realName);
  if (path.empty()) {
    Log::ErrorFormat("could not load res {0} from {1}", realName, rawPath);
    return nullptr;
  }
  // Scene handles are not put in the name index; StartUnload finds them by the suffix of their
  // path.
  return Assets::LoadScene(path);
}

std::shared_ptr<Asset> AssetBundleManager::LoadLevelAsync(const std::string& rawPath, const std::string& realName) {
  const std::string path = GetResPath(rawPath, realName);
  if (path.empty()) {
    Log::ErrorFormat("could not load res {0} from {1}", realName, rawPath);
    return nullptr;
  }
  return Assets::LoadSceneAsync(path);
}

void AssetBundleManager::LoadScene(const std::string& bundleName, const std::string& realName, bool isAdd) {
  // Comes before the load, as a pass made afterwards could give back the handle just loaded.
  StartUnload();
  if (LoadLevel(bundleName, realName))
    eng::SceneManager::Get().LoadScene(realName, isAdd ? eng::LoadSceneMode::Additive : eng::LoadSceneMode::Single);
}

void AssetBundleManager::LoadSceneAsync(const std::string& bundleName, const std::string& realName, bool isAdd,
                                        std::function<void()> callback) {
  StartRoutine(LoadSceneAsyncRoutine(bundleName, realName, isAdd, std::move(callback)));
}

eng::Routine AssetBundleManager::LoadSceneAsyncRoutine(std::string bundleName, std::string realName, bool isAdd,
                                                       std::function<void()> callback) {
  if (!isAdd) StartUnload();
  std::shared_ptr<Asset> handle = LoadLevelAsync(bundleName, realName);
  // The callback reports the end of the attempt, not its success: it also runs when the scene has
  // no path or the scene manager returns no operation.
  if (!handle) {
    if (callback) callback();
    co_return;
  }
  while (!handle->isDone()) co_await eng::NextFrame();
  auto op = eng::SceneManager::Get().LoadSceneAsync(realName,
                                                    isAdd ? eng::LoadSceneMode::Additive : eng::LoadSceneMode::Single);
  if (op)
    while (!op->isDone()) co_await eng::NextFrame();
  if (callback) callback();
}

void AssetBundleManager::StartUnload(std::function<void()> isFinish, std::function<void(int, int)> progress, bool) {
  // Fixed at the start, so handles added by a progress callback are not visited and the total
  // reported stays the same. Three handles give 1/3, 2/3 and 3/3, with unfinished ones counted but
  // not released.
  const int total = static_cast<int>(Assets::assets.size());
  int count = 0;
  for (size_t i = 0; i < Assets::assets.size() && static_cast<int>(i) < total; ++i) {
    // The copy keeps the handle alive even if the registry drops it during this step.
    const std::shared_ptr<Asset> asset = Assets::assets[i];
    if (asset->isDone()) {
      if (asset->assetPath().ends_with(eng::AssetBundle::kSceneFileSuffix)) {
        asset->Release();
      } else if (asset->references() > 0) {
        // Other handles that are still referenced are just logged; their owners remain responsible
        // for giving them back.
        eng::Console::Info("引用计数为" + std::to_string(asset->references()) +
                           ",请确认是否是不需要清理的资源:" + asset->assetPath());
      }
    }
    if (progress) progress(++count, total);
  }
  // Clearing the index gives back no reference: the handles stay in the registry, but a later
  // lookup by name has to load again.
  s_loadedAssets.clear();
  // The sprite index goes with the asset index: its sheets are looked up there.
  s_loadedTexture.clear();
  if (isFinish) isFinish();
}

void AssetBundleManager::ResetManifestAsset(std::function<void()> finish) {
  s_loadedTexture.clear();
  s_loadedAssets.clear();
  m_s_res_path_cache.clear();
  for (const auto& asset : Assets::assets)
    if (asset->isDone()) asset->Release();
  if (eng::Engine::HasCurrent()) eng::Engine::Current().StartRoutine(ReInit(std::move(finish)));
}

eng::Routine AssetBundleManager::ReInit(std::function<void()> finish) {
  // The wait leaves the registry's per-frame sweep time to unload what was just given back before
  // the table is read again.
  co_await eng::NextFrame();
  const bool ok = Initialize();
  Log::QZ(std::string("重新载入AB相关文件: ") + (ok ? "True" : "False"));
  // Runs even when the setup failed; the outcome is written to the log and not passed on.
  if (finish) finish();
}

// Takes no reference itself: the caller must already hold the one that is to be given back with
// `go`.
void AssetBundleManager::AutoReleaseOnDestroy(eng::GameObject* go, std::shared_ptr<Asset> asset) {
  if (ReleaseAssetOnDestroy* release = ReleaseAssetOnDestroy::Instance()) release->Register(go, std::move(asset));
}

void AssetBundleManager::ResetForTests() {
  s_loadedAssets.clear();
  s_loadedTexture.clear();
  m_s_buildInfos.clear();
  m_s_res_path_cache.clear();
  m_s_curLang.clear();
  m_s_defaultLang.clear();
  m_s_instance = nullptr;
  // Comes last, so an unload callback run from here would find the indexes already empty.
  Assets::ResetForTests();
}

}  // namespace Kel
