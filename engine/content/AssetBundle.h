#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Hash128.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace eng {

class AssetBundleCreateRequest;
class AssetBundleRequest;
class BundleFile;

// An open bundle file (format in BundleFile.h). Objects are loaded from it by name on
// demand and owned by it until it is unloaded; scenes in it are opened through the scene
// manager by name while it is open. Names (asset path, file name, or file name without
// its extension) are matched without regard to case. Main thread only; the background
// opens read and check the file on a worker of the engine's pool.
class AssetBundle final : public Object {
  ENG_TYPE(AssetBundle, Object)

 public:
  // Scenes in bundles are entries whose asset path ends so ("Assets/Bundles/level/start.scene").
  static constexpr std::string_view kSceneFileSuffix = ".scene";

  AssetBundle() = default;
  ~AssetBundle() override;

  // Null, with the reason on the console, when the file is missing or not a bundle.
  // `offset` skips bytes in front of the bundle data; `crc`, when not 0, must match.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, uint32_t crc = 0, uint64_t offset = 0);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path, uint32_t crc = 0,
                                                                      uint64_t offset = 0);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes, uint32_t crc = 0);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<uint8_t> bytes, uint32_t crc = 0);
  // "file://" addresses are read like files. There is no network client in the engine, so
  // other schemes fail; `hash` is accepted for the cache's sake and not checked.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromCacheOrDownload(const std::string& url, const Hash128& hash,
                                                                            uint64_t offset = 0);

  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllObjects);
  // The scene manager's provider: a builder for a scene of that name in an open bundle.
  static SceneManager::Builder FindScene(std::string_view name);

  const std::string& path() const { return path_; }
  bool Contains(std::string_view name) const;
  std::vector<std::string> GetAllAssetNames() const;  // asset paths, scenes excluded
  std::vector<std::string> GetAllScenePaths() const;
  bool isStreamedSceneAssetBundle() const;

  // The first object of the entry that is a `type` (the sprite of a texture when a sprite
  // is asked for); null when the bundle has no such asset.
  Ref<Object> LoadAsset(std::string_view name, const TypeInfo& type);
  template <class T>
  Ref<T> LoadAsset(std::string_view name) {
    return RefCast<T>(LoadAsset(name, T::StaticType()));
  }
  // The entry's object and its sub-objects that are a `type`.
  std::vector<Ref<Object>> LoadAssetWithSubAssets(std::string_view name, const TypeInfo& type);
  // Every object of every entry (scenes excepted) that is a `type`.
  std::vector<Ref<Object>> LoadAllAssets(const TypeInfo& type = Object::StaticType());
  // Done on a later frame than the one it was asked in.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, const TypeInfo& type);
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(const TypeInfo& type = Object::StaticType());

  // Closes the bundle. With true, every object loaded from it is destroyed; with false they
  // stay until Resources::UnloadUnusedAssets finds nothing referencing them.
  void Unload(bool unloadAllLoadedObjects);
  // Destroys loaded objects that nothing outside the bundle holds; they load again on demand.
  int ReleaseUnusedObjects();

 protected:
  void DestroyNow() override;

 private:
  friend class AssetBundleCreateRequest;
  struct Slot {
    bool attempted = false;
    std::vector<std::shared_ptr<Object>> objects;
  };
  static std::shared_ptr<AssetBundle> Open(std::shared_ptr<const BundleFile> file, std::string path);
  int FindAsset(std::string_view name) const;
  const std::vector<std::shared_ptr<Object>>& LoadSlot(size_t index);
  void Close(bool unloadAllLoadedObjects);

  std::shared_ptr<const BundleFile> file_;
  std::vector<Slot> slots_;
  std::string path_;
  bool registered_ = false;
};

}  // namespace eng
