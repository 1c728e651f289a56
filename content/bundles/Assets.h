#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/bundles/Asset.h"
#include "content/bundles/Manifest.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace Kel {

// The registry of counted handles: one handle per asset path, kind and type. Loads find or
// make the handle and take a reference; once a frame the sweep (on the persistent "Assets"
// object) fires the completion listeners of handles that finished, unloads finished handles
// at zero references unless their path is on the ignore list, and then lets the bundle table
// close the bundles nobody holds. When a scene is unloaded the references tied to it go.
class Assets : public eng::Behaviour {
  ENG_TYPE(Assets, eng::Behaviour)

 public:
  static eng::Ref<Assets> instance;
  static Manifest manifest;
  static std::vector<std::shared_ptr<Asset>> assets;  // in creation order
  static std::vector<std::string> s_ignoreList;

  eng::Ref<eng::GameObject> scenesRefGO;

  static bool Initialize();
  static void InitializeAsync(std::function<void()> onComplete);
  static void CheckInstance();
  // Closes every bundle, opens the manifest bundle and reads "Manifest.txt".
  static bool InitializeBundle();
  static void InitializeBundleAsync(std::function<void()> onComplete);

  static std::shared_ptr<Asset> Load(const std::string& path, const eng::TypeInfo& type);
  template <class T>
  static std::shared_ptr<Asset> Load(const std::string& path) {
    return Load(path, T::StaticType());
  }
  static std::shared_ptr<Asset> LoadAsync(const std::string& path, const eng::TypeInfo& type);
  template <class T>
  static std::shared_ptr<Asset> LoadAsync(const std::string& path) {
    return LoadAsync(path, T::StaticType());
  }
  static std::shared_ptr<Asset> LoadAll(const std::string& path, const eng::TypeInfo& type);
  static std::shared_ptr<Asset> LoadScene(const std::string& path);
  static std::shared_ptr<Asset> LoadSceneAsync(const std::string& path);
  // An object of the engine's built-in resource store.
  static std::shared_ptr<Asset> LoadFromResources(const std::string& path, const eng::TypeInfo& type, bool asyncMode);
  static void Unload(const std::shared_ptr<Asset>& asset);

  static std::shared_ptr<Asset> CreateAssetRuntime(const std::string& path, const eng::TypeInfo& type, bool asyncMode);
  static std::shared_ptr<Asset> CreateAllAssetRuntime(const std::string& path, const eng::TypeInfo& type);
  static std::shared_ptr<Asset> CreateScenesAssetRuntime(const std::string& path, const eng::TypeInfo& type,
                                                         bool asyncMode);
  static std::shared_ptr<Asset> CreateResourcesAssetRuntime(const std::string& path, const eng::TypeInfo& type,
                                                            bool asyncMode);

  static void Add2IgnoreList(const std::string& path);
  static void RemoveFromIgnoreList(const std::string& path);
  static void RemoveAllIgnore();
  static bool IsIgnoreRes(const std::string& path);

  static std::string GetBundleName(std::string_view assetPath);
  static std::string GetAssetName(std::string_view assetPath);
  static const std::vector<std::string>& allAssetNames() { return manifest.allAssets; }
  static const std::vector<std::string>& allBundleNames() { return manifest.allBundles; }

  // The handle of that path, kind and type, if the registry holds one.
  static std::shared_ptr<Asset> Find(const std::string& path, Asset::Kind kind, const eng::TypeInfo& type);

  void UnloadUnusedAssets();
  eng::Routine GC();

  // Forgets every handle, the listing and the ignore list and closes every bundle.
  static void ResetForTests();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static std::shared_ptr<Asset> FindOrLoad(const std::string& path, Asset::Kind kind, const eng::TypeInfo& type);
  static std::string KeyOf(const std::string& path, Asset::Kind kind, const eng::TypeInfo& type);
  void OnSceneUnloaded(eng::Scene* scene);

  static std::unordered_map<std::string, std::weak_ptr<Asset>> index_;
  bool subscribed_ = false;
};

}  // namespace Kel
