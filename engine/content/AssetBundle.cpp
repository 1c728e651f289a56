/*
 * Opens bundle files and turns their entries into engine objects on demand. Both the direct and
 * the background loads parse the bytes into a BundleFile and end in Open, which creates one slot
 * per entry and lists the bundle as loaded. Asset lookups go by name to an entry index, and
 * LoadSlot fills that slot on first use. Scenes bypass the slots: FindScene searches the listed
 * bundles and returns a builder. Close undoes Open and either destroys the loaded objects or hands
 * them to Resources.
 */
#include "engine/content/AssetBundle.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/content/AssetBundleCreateRequest.h"
#include "engine/content/AssetBundleRequest.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/BundleFile.h"
#include "engine/content/NameMatch.h"
#include "engine/content/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Never destroyed: bundles held by other statics unregister during exit.
std::vector<AssetBundle*>& LoadedBundles() {
  static auto* bundles = new std::vector<AssetBundle*>();
  return *bundles;
}

bool IsScene(const BundleEntry& entry) { return entry.kind == AssetKind::Scene; }

// The file name, or the file name without its extension, or the whole path.
bool EntryNamed(const BundleEntry& entry, std::string_view name) {
  return NamesMatch(entry.fileName(), name) || NamesMatch(entry.name(), name) || NamesMatch(entry.path, name);
}

PackageFile* CurrentPackage() { return Engine::HasCurrent() ? &Engine::Current().platform().packageFile() : nullptr; }

// Runs `job` on the engine's pool, or at once when there is no engine.
void RunInBackground(std::function<void()> job) {
  if (Engine::HasCurrent()) Engine::Current().threadPool().Post(std::move(job));
  else job();
}

// Publishes a finished read. The fields change under the lock that AssetBundleCreateRequest::Poll
// takes, so a poll sees either nothing ready or the complete result.
void Finish(AssetBundleCreateRequest::Result& result, std::shared_ptr<const BundleFile> file, std::string error) {
  std::lock_guard lock(result.mutex);
  result.file = std::move(file);
  result.error = std::move(error);
  result.ready = true;
}

}  // namespace

ENG_REGISTER(AssetBundle) {}

AssetBundle::~AssetBundle() {
  // Nothing owns the bundle any more; objects still referenced elsewhere live on.
  if (registered_) {
    auto& bundles = LoadedBundles();
    bundles.erase(std::remove(bundles.begin(), bundles.end(), this), bundles.end());
  }
}

// Needs a parsed file, which is dereferenced at once. slots_ gets the same size as the entry list,
// and an index means the same entry in both for as long as the bundle is open.
std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<const BundleFile> file, std::string path) {
  auto bundle = std::make_shared<AssetBundle>();
  bundle->file_ = std::move(file);
  bundle->slots_.resize(bundle->file_->entryCount());
  bundle->path_ = std::move(path);
  // Both separators count: "data/ui\icons.bundle" is named "icons.bundle". A bundle from memory
  // has an empty path and so an empty name.
  const size_t slash = bundle->path_.find_last_of("/\\");
  bundle->SetName(slash == std::string::npos ? bundle->path_ : bundle->path_.substr(slash + 1));
  LoadedBundles().push_back(bundle.get());
  bundle->registered_ = true;
  // Scenes in bundles reach the scene manager through this provider.
  if (bundle->isStreamedSceneAssetBundle() && Engine::HasCurrent()) Engine::Current().scenes().SetProvider(&FindScene);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint32_t crc, uint64_t offset) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!BundleFile::ReadSource(path, offset, CurrentPackage(), bytes, error)) {
    Console::Error("AssetBundle: " + error);
    return nullptr;
  }
  auto file = BundleFile::Parse(std::move(bytes), crc, error);
  if (!file) {
    Console::Error("AssetBundle: " + path + ": " + error);
    return nullptr;
  }
  return Open(std::move(file), path);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, uint32_t crc) {
  std::string error;
  auto file = BundleFile::Parse(std::move(bytes), crc, error);
  if (!file) {
    Console::Error("AssetBundle: memory: " + error);
    return nullptr;
  }
  return Open(std::move(file), "");
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path, uint32_t crc,
                                                                          uint64_t offset) {
  auto request = std::make_shared<AssetBundleCreateRequest>(path);
  PackageFile* package = CurrentPackage();  // workers may use the package reader directly
  // The job gets the result as an argument instead of capturing its shared_ptr, because it is
  // stored inside that result and would keep it alive.
  request->result()->work = [path, crc, offset, package](AssetBundleCreateRequest::Result& result) {
    std::vector<uint8_t> bytes;
    std::string error;
    std::shared_ptr<const BundleFile> file;
    if (BundleFile::ReadSource(path, offset, package, bytes, error)) {
      file = BundleFile::Parse(std::move(bytes), crc, error);
      if (!file) error = path + ": " + error;
    }
    Finish(result, std::move(file), std::move(error));
  };
  // The posted closure shares ownership of the result, so the request may be dropped while the
  // work is still queued or running.
  RunInBackground([result = request->result()] { result->RunWork(); });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<uint8_t> bytes, uint32_t crc) {
  auto request = std::make_shared<AssetBundleCreateRequest>("");
  // Mutable so that the bytes can be moved into Parse rather than copied; this relies on RunWork
  // calling the job once.
  request->result()->work = [bytes = std::move(bytes), crc](AssetBundleCreateRequest::Result& result) mutable {
    std::string error;
    auto file = BundleFile::Parse(std::move(bytes), crc, error);
    if (!file) error = "memory: " + error;
    Finish(result, std::move(file), std::move(error));
  };
  RunInBackground([result = request->result()] { result->RunWork(); });
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromCacheOrDownload(const std::string& url, const Hash128&,
                                                                                uint64_t offset) {
  if (url.starts_with("file://")) return LoadFromFileAsync(url, 0, offset);
  auto request = std::make_shared<AssetBundleCreateRequest>(url);
  // No job is set here: the result is ready at once with an error, and the first poll reports it.
  Finish(*request->result(), nullptr, "cannot download " + url + ": the engine has no network client");
  return request;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() { return LoadedBundles(); }

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // Iterates over a copy, because Unload takes each bundle out of the list.
  auto bundles = LoadedBundles();
  for (AssetBundle* b : bundles) b->Unload(unloadAllObjects);
}

SceneManager::Builder AssetBundle::FindScene(std::string_view name) {
  // Bundles are searched in the order they were opened, and the first match wins. Listed bundles
  // have a file, since Open sets it before listing and Close unlists before dropping it.
  for (AssetBundle* bundle : LoadedBundles()) {
    const auto& entries = bundle->file_->entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!IsScene(entries[i]) || !EntryNamed(entries[i], name)) continue;
      // The builder keeps the file, so a scene still loads when its bundle closes first.
      return [file = bundle->file_, i](Scene& scene) {
        const BundleEntry& entry = file->entry(i);
        return TemplateLoader::BuildScene(scene, entry.text(), entry.path);
      };
    }
  }
  return {};
}

bool AssetBundle::Contains(std::string_view name) const {
  if (!file_) return false;
  for (const BundleEntry& e : file_->entries())
    if (EntryNamed(e, name)) return true;
  return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  if (file_)
    for (const BundleEntry& e : file_->entries())
      if (!IsScene(e)) out.push_back(e.path);
  return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> out;
  if (file_)
    for (const BundleEntry& e : file_->entries())
      if (IsScene(e)) out.push_back(e.path);
  return out;
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
  if (file_)
    for (const BundleEntry& e : file_->entries())
      if (IsScene(e)) return true;
  return false;
}

// Returns the index of the first matching entry that is not a scene, or -1, also once the bundle
// is unloaded. The index serves for slots_ as well.
int AssetBundle::FindAsset(std::string_view name) const {
  if (!file_ || !alive()) return -1;
  const auto& entries = file_->entries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (!IsScene(entries[i]) && EntryNamed(entries[i], name)) return static_cast<int>(i);
  return -1;
}

const std::vector<std::shared_ptr<Object>>& AssetBundle::LoadSlot(size_t index) {
  Slot& slot = slots_[index];
  if (!slot.attempted) {
    // Set before loading, so an entry that fails is reported once and afterwards just yields an
    // empty list instead of being tried again.
    slot.attempted = true;
    std::string error;
    std::vector<std::shared_ptr<Object>> objects;
    if (AssetLoaders::Load(file_->entry(index), objects, error)) slot.objects = std::move(objects);
    else Console::Error("AssetBundle " + name() + ": " + error);
  }
  return slot.objects;
}

// The name settles the entry first, and the type then picks among that entry's objects. Objects
// destroyed since loading can still sit in the slot, so alive() filters them out.
Ref<Object> AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) {
  const int index = FindAsset(name);
  if (index < 0) return nullptr;
  for (const auto& o : LoadSlot(static_cast<size_t>(index)))
    if (o->alive() && o->GetType().IsA(type)) return Ref<Object>(o);
  return nullptr;
}

std::vector<Ref<Object>> AssetBundle::LoadAssetWithSubAssets(std::string_view name, const TypeInfo& type) {
  std::vector<Ref<Object>> out;
  const int index = FindAsset(name);
  if (index < 0) return out;
  for (const auto& o : LoadSlot(static_cast<size_t>(index)))
    if (o->alive() && o->GetType().IsA(type)) out.emplace_back(o);
  return out;
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets(const TypeInfo& type) {
  std::vector<Ref<Object>> out;
  if (!file_ || !alive()) return out;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (IsScene(file_->entry(i))) continue;
    for (const auto& o : LoadSlot(i))
      if (o->alive() && o->GetType().IsA(type)) out.emplace_back(o);
  }
  return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, const TypeInfo& type) {
  return std::make_shared<AssetBundleRequest>(this, std::string(name), type, false);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const TypeInfo& type) {
  return std::make_shared<AssetBundleRequest>(this, std::string(), type, true);
}

// Works slot by slot: the objects of an entry go together or stay together, so one sprite in use
// keeps its texture and sibling sprites.
int AssetBundle::ReleaseUnusedObjects() {
  int released = 0;
  for (Slot& slot : slots_) {
    if (slot.objects.empty()) continue;
    // The sprites of a sheet hold its texture, and a template may hold its own root: those
    // references are the slot's own.
    auto ownReferences = [&slot](const Object* o) {
      const auto* root = dynamic_cast<const GameObject*>(o);
      return (root ? TemplateLoader::SelfReferences(*root) : 0) +
             std::count_if(slot.objects.begin(), slot.objects.end(), [o](const std::shared_ptr<Object>& other) {
               const auto* sprite = dynamic_cast<const Sprite*>(other.get());
               return sprite && sprite->texture() == o;
             });
    };
    const bool used = std::any_of(slot.objects.begin(), slot.objects.end(), [&](const std::shared_ptr<Object>& o) {
      // One reference is the slot's own shared_ptr. A texture with two sprites in its slot has a
      // count of 3 when unused, 1 + 2; one more reference from outside makes 4 > 3 and keeps the
      // slot.
      return o.use_count() > 1 + ownReferences(o.get());
    });
    if (used) continue;
    for (auto& o : slot.objects) Object::DestroyImmediate(o.get());
    released += static_cast<int>(slot.objects.size());
    // A fresh slot also clears attempted, which lets the next LoadSlot load the entry again.
    slot = Slot{};
  }
  return released;
}

// A second call finds no slots, so objects handed to Resources by the first are not destroyed by a
// later Close(true). The bundle leaves the list first, which hides it from FindScene before its
// file goes.
void AssetBundle::Close(bool unloadAllLoadedObjects) {
  if (registered_) {
    auto& bundles = LoadedBundles();
    bundles.erase(std::remove(bundles.begin(), bundles.end(), this), bundles.end());
    registered_ = false;
  }
  std::vector<std::shared_ptr<Object>> objects;
  for (size_t i = 0; i < slots_.size(); ++i) {
    // A shader entry only names a shader the registry owns: closing the bundle lets go of it.
    if (file_ && file_->entry(i).kind == AssetKind::Shader) continue;
    for (auto& o : slots_[i].objects) objects.push_back(std::move(o));
  }
  // The loop above needs the entry kinds, so the file is dropped only after it; slots and file are
  // gone before DestroyImmediate runs on the objects.
  slots_.clear();
  file_.reset();
  if (unloadAllLoadedObjects) {
    for (auto& o : objects) Object::DestroyImmediate(o.get());
  } else if (!objects.empty()) {
    Resources::KeepUnowned(std::move(objects));
  }
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!alive()) return;
  Close(unloadAllLoadedObjects);
  MarkDead();
}

// Destroying the bundle as an object takes its loaded assets with it, like Unload(true).
void AssetBundle::DestroyNow() {
  Close(true);
  Object::DestroyNow();
}

}  // namespace eng
