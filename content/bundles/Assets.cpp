/*
 * Turns load requests into shared, counted handles and decides when each one is unloaded. The load
 * calls meet in FindOrLoad, which looks a handle up by path, kind and type, creates and starts it
 * if there is none, and takes one reference for the caller. Releasing only lowers that count; the
 * per-frame sweep in UnloadUnusedAssets does the unloading, then runs the bundle table's own
 * update. The listing in manifest translates paths to bundle names, so one of the initializers has
 * to finish before bundle assets are loaded. The handle list, index and ignore list are static and
 * shared by all callers.
 */
#include "content/bundles/Assets.h"

#include <algorithm>

#include "content/bundles/Bundle.h"
#include "content/bundles/BundleAllAsset.h"
#include "content/bundles/BundleAsset.h"
#include "content/bundles/BundleAssetAsync.h"
#include "content/bundles/Bundles.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "content/bundles/ResourcesAsset.h"
#include "content/bundles/ResourcesAssetAsync.h"
#include "content/bundles/SceneAsset.h"
#include "content/bundles/SceneAssetAsync.h"
#include "content/bundles/ScenesRef.h"
#include "core/paths/PathHelper.h"
#include "core/paths/Utility.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/NameMatch.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel {

ENG_REGISTER(Assets) {}

eng::Ref<Assets> Assets::instance;
Manifest Assets::manifest;
std::vector<std::shared_ptr<Asset>> Assets::assets;
std::vector<std::string> Assets::s_ignoreList;
// Lookup table for Find. The pointers are weak so that the assets list, not this index, keeps
// registered handles alive.
std::unordered_map<std::string, std::weak_ptr<Asset>> Assets::index_;

bool Assets::Initialize() {
  CheckInstance();
  return InitializeBundle();
}

void Assets::CheckInstance() {
  if (instance) return;
  eng::GameObject* go = eng::GameObject::Create("Assets");
  eng::SceneManager::Get().MoveToPersistent(go);
  go->AddComponent<Assets>();
}

void Assets::Awake() {
  // The first component to wake becomes the instance; a later one leaves it in place.
  if (!instance) instance = eng::Ref<Assets>(this);
  if (!subscribed_) {
    subscribed_ = true;
    // The listener is not removed on destruction, so it holds a Ref and does nothing once the
    // component is gone.
    eng::SceneManager::Get().AddUnloadedListener([self = eng::Ref<Assets>(this)](eng::Scene* scene) {
      if (Assets* assets = self.get()) assets->OnSceneUnloaded(scene);
    });
  }
}

void Assets::OnDestroy() {
  // Destroying a second Assets component must not clear the instance that another one set.
  if (instance.raw() == this) instance = nullptr;
}

bool Assets::InitializeBundle() {
  Bundles::ClearCahe();
  const std::string platform = Utility::GetPlatformName();
  const std::string fullPath = PathHelper::FullPathForFileName(platform).FullPath();
  if (fullPath.empty()) eng::Console::Info("Could not load " + platform);
  eng::Console::Warning("#########InitBundle: " + fullPath);
  // The bundle table must be initialized before any Bundles::Load, including the one for the
  // listing below.
  if (!Bundles::Initialize(fullPath)) {
    eng::Console::Error("bundle manifest not exist.");
    return false;
  }
  auto bundle = Bundles::Load("manifest.qv");
  if (!bundle || !bundle->error().empty()) {
    // A listing that failed to open stays in the table with its error; given back, it closes.
    if (bundle) bundle->Release();
    eng::Console::Error("assets manifest not exist.");
    return false;
  }
  // The listing is read once; its bundle is given back with or without it.
  if (auto text = bundle->LoadAsset<eng::TextAsset>("Manifest.txt")) manifest.Load(text->text());
  bundle->Release();
  return true;
}

void Assets::InitializeAsync(std::function<void()> onComplete) {
  // The routine started below runs on instance, so the persistent object has to exist first.
  CheckInstance();
  InitializeBundleAsync(std::move(onComplete));
}

void Assets::InitializeBundleAsync(std::function<void()> onComplete) {
  const std::string fullPath = PathHelper::FullPathForFileName(Utility::GetPlatformName()).FullPath();
  if (fullPath.empty()) eng::Console::Info("Could not load " + Utility::GetPlatformName());
  // Runs when the background open ends: reads the listing, gives the bundle back, and only then
  // tells the caller, who can therefore load by path inside onComplete.
  auto finish = [onComplete = std::move(onComplete)](std::shared_ptr<Bundle> bundle) {
    if (auto text = bundle->LoadAsset<eng::TextAsset>("Manifest.txt")) manifest.Load(text->text());
    bundle->Release();
    if (onComplete) onComplete();
  };
  // Without an instance there is nothing to run the routine, and onComplete is not called.
  if (instance) instance->StartRoutine(Bundles::InitializeAsync(fullPath, std::move(finish)));
}

std::string Assets::KeyOf(const std::string& path, Asset::Kind kind, const eng::TypeInfo& type) {
  // The path is lowered, so "UI/A.png" and "ui/a.png" share a handle, while another kind or type
  // of the same path gets its own. The line breaks keep the three parts from running together.
  return eng::LowerAscii(path) + '\n' + std::to_string(static_cast<int>(kind)) + '\n' + type.name();
}

std::shared_ptr<Asset> Assets::Find(const std::string& path, Asset::Kind kind, const eng::TypeInfo& type) {
  auto it = index_.find(KeyOf(path, kind, type));
  if (it == index_.end()) return nullptr;
  auto asset = it->second.lock();
  // An unloaded handle can outlive its unloading while someone still holds it; it counts as
  // absent, so a new load gets a fresh one.
  return asset && !asset->unloaded() ? asset : nullptr;
}

std::shared_ptr<Asset> Assets::FindOrLoad(const std::string& path, Asset::Kind kind, const eng::TypeInfo& type) {
  std::shared_ptr<Asset> asset = Find(path, kind, type);
  if (!asset) {
    // The class made here must report the requested kind from kind(): the sweep rebuilds the index
    // key from the handle and would otherwise miss the entry stored below.
    switch (kind) {
      case Asset::Kind::Single: asset = CreateAssetRuntime(path, type, false); break;
      case Asset::Kind::SingleAsync: asset = CreateAssetRuntime(path, type, true); break;
      case Asset::Kind::All: asset = CreateAllAssetRuntime(path, type); break;
      case Asset::Kind::Scene: asset = CreateScenesAssetRuntime(path, type, false); break;
      case Asset::Kind::SceneAsync: asset = CreateScenesAssetRuntime(path, type, true); break;
      case Asset::Kind::Resources: asset = CreateResourcesAssetRuntime(path, type, false); break;
      case Asset::Kind::ResourcesAsync: asset = CreateResourcesAssetRuntime(path, type, true); break;
    }
    // Registered before loading starts, so a nested request for the same key during the load finds
    // this handle instead of starting a second one.
    assets.push_back(asset);
    index_[KeyOf(path, kind, type)] = asset;
    if (kind == Asset::Kind::All) asset->LoadAll();
    else asset->Load();
  }
  // Taken on every call, for found and new handles alike: two loads of one path return the same
  // handle with two references, and both must be released.
  asset->Retain();
  return asset;
}

std::shared_ptr<Asset> Assets::Load(const std::string& path, const eng::TypeInfo& type) {
  return FindOrLoad(path, Asset::Kind::Single, type);
}

std::shared_ptr<Asset> Assets::LoadAsync(const std::string& path, const eng::TypeInfo& type) {
  return FindOrLoad(path, Asset::Kind::SingleAsync, type);
}

std::shared_ptr<Asset> Assets::LoadAll(const std::string& path, const eng::TypeInfo& type) {
  auto asset = FindOrLoad(path, Asset::Kind::All, type);
  if (!asset) eng::Console::Warning("!!!!!!!asset == nulll" + path);
  return asset;
}

std::shared_ptr<Asset> Assets::LoadScene(const std::string& path) {
  // Scenes have no asset type of their own, so the base object type fills that part of the key;
  // Find needs the same type to see the handle.
  return FindOrLoad(path, Asset::Kind::Scene, eng::Object::StaticType());
}

std::shared_ptr<Asset> Assets::LoadSceneAsync(const std::string& path) {
  return FindOrLoad(path, Asset::Kind::SceneAsync, eng::Object::StaticType());
}

std::shared_ptr<Asset> Assets::LoadFromResources(const std::string& path, const eng::TypeInfo& type, bool asyncMode) {
  return FindOrLoad(path, asyncMode ? Asset::Kind::ResourcesAsync : Asset::Kind::Resources, type);
}

void Assets::Unload(const std::shared_ptr<Asset>& asset) {
  // Only gives a reference back. The handle stays usable until a sweep finds it finished with no
  // references.
  if (asset) asset->Release();
}

std::shared_ptr<Asset> Assets::CreateAssetRuntime(const std::string& path, const eng::TypeInfo& type, bool asyncMode) {
  if (asyncMode) return std::make_shared<BundleAssetAsync>(path, type);
  return std::make_shared<BundleAsset>(path, type);
}

std::shared_ptr<Asset> Assets::CreateAllAssetRuntime(const std::string& path, const eng::TypeInfo& type) {
  return std::make_shared<BundleAllAsset>(path, type);
}

std::shared_ptr<Asset> Assets::CreateScenesAssetRuntime(const std::string& path, const eng::TypeInfo& type,
                                                        bool asyncMode) {
  if (asyncMode) return std::make_shared<SceneAssetAsync>(path, type);
  return std::make_shared<SceneAsset>(path, type);
}

std::shared_ptr<Asset> Assets::CreateResourcesAssetRuntime(const std::string& path, const eng::TypeInfo& type,
                                                           bool asyncMode) {
  if (asyncMode) return std::make_shared<ResourcesAssetAsync>(path, type);
  return std::make_shared<ResourcesAsset>(path, type);
}

void Assets::Add2IgnoreList(const std::string& path) {
  // Dependencies come from the bundle manifest; before that is loaded the call adds nothing, not
  // even the path itself.
  if (!Bundles::manifest) return;
  auto add = [](const std::string& p) {
    // Keeping names unique lets RemoveFromIgnoreList stop at the first match.
    if (!IsIgnoreRes(p)) s_ignoreList.push_back(p);
  };
  for (const std::string& dependency : Bundles::manifest->GetAllDependencies(path)) add(dependency);
  add(path);
}

void Assets::RemoveFromIgnoreList(const std::string& path) {
  auto it = std::find_if(s_ignoreList.begin(), s_ignoreList.end(),
                         [&](const std::string& p) { return eng::NamesMatch(p, path); });
  // Takes out this one name; dependencies added along with it stay until they are removed by name
  // or by RemoveAllIgnore.
  if (it != s_ignoreList.end()) s_ignoreList.erase(it);
}

void Assets::RemoveAllIgnore() { s_ignoreList.clear(); }

bool Assets::IsIgnoreRes(const std::string& path) {
  return std::any_of(s_ignoreList.begin(), s_ignoreList.end(),
                     [&](const std::string& p) { return eng::NamesMatch(p, path); });
}

std::string Assets::GetBundleName(std::string_view assetPath) { return manifest.GetBundleName(assetPath); }

std::string Assets::GetAssetName(std::string_view assetPath) { return Manifest::GetAssetName(assetPath); }

void Assets::Update() {
  // Looked up again whenever the remembered object is gone, for example after its scene was
  // unloaded.
  if (!scenesRefGO)
    if (ScenesRef* marker = ScenesRef::Instance()) scenesRefGO = eng::Ref<eng::GameObject>(marker->gameObject());
  UnloadUnusedAssets();
}

void Assets::UnloadUnusedAssets() {
  // By index: a completion listener may load, and so add handles, while this runs. The
  // unloaded ones leave the list afterwards, so listeners always see a whole list.
  bool anyUnloaded = false;
  for (size_t i = 0; i < assets.size(); ++i) {
    // A copy of the pointer, because a listener that loads may grow the vector and move its
    // elements.
    std::shared_ptr<Asset> asset = assets[i];
    if (asset->unloaded()) continue;
    // Updated before the count is read, so a listener that retains the handle here still saves it
    // from unloading.
    const bool running = asset->Update();
    // A handle released in mid-load, with references at 0 and running true, is kept; the first
    // sweep that finds it finished unloads it.
    if (running || asset->references() > 0 || IsIgnoreRes(asset->assetPath())) continue;
    eng::Console::Info("卸载包 " + asset->assetPath());
    // Leaves the index before unloading, so a load made from now on creates a new handle.
    index_.erase(KeyOf(asset->assetPath(), asset->kind(), asset->assetType()));
    asset->Unload();
    anyUnloaded = true;
  }
  if (anyUnloaded) std::erase_if(assets, [](const std::shared_ptr<Asset>& a) { return a->unloaded(); });
  // Comes last because the handles unloaded above have just given back their bundle references.
  Bundles::Update();
}

void Assets::OnSceneUnloaded(eng::Scene* scene) {
  if (ReleaseAssetOnDestroy::HasInstance()) {
    // The unloaded scene's marker is gone with it: what was bound to it, or to anything else
    // already gone, is given back. A living marker (another scene's) keeps its entries.
    ReleaseAssetOnDestroy::Instance()->ReleaseAssetsByRefGO(nullptr);
  }
  // The scene's own handle, by its whole file name: "restart.scene" is not "start"'s.
  const std::string fileName = scene->name() + std::string(eng::AssetBundle::kSceneFileSuffix);
  for (size_t i = 0; i < assets.size(); ++i) {
    const std::shared_ptr<Asset> asset = assets[i];
    // Handles still loading keep their reference; isDone can also advance a background load.
    if (!asset->isDone()) continue;
    // Gives back one reference per matching handle, so a scene handle retained elsewhere stays
    // loaded.
    if (eng::NamesMatch(GetAssetName(asset->assetPath()), fileName)) asset->Release();
  }
  // Sweeps at once, so the references given back above take effect without waiting for the next
  // Update.
  UnloadUnusedAssets();
  StartRoutine(GC());
}

eng::Routine Assets::GC() {
  // The engine's pass over unused resources runs a frame later, after the sweep that
  // OnSceneUnloaded has just made.
  co_await eng::NextFrame();
  eng::Resources::UnloadUnusedAssets();
}

void Assets::ResetForTests() {
  // Handles are dropped here without Unload, so their bundles are closed by Bundles::ResetForTests
  // below and not by counting.
  assets.clear();
  index_.clear();
  s_ignoreList.clear();
  manifest.Init();
  Bundles::ResetForTests();
  instance = nullptr;
  ScenesRef::ResetForTests();
}

}  // namespace Kel
