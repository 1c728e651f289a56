#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace eng {

enum class LoadSceneMode { Single, Additive };

// Loads, unloads and tracks scenes. A scene's content comes from a builder registered by
// name or from the provider the content layer installs (scenes in bundles).
class SceneManager {
 public:
  using Builder = std::function<bool(Scene&)>;
  using Provider = std::function<Builder(std::string_view name)>;

  SceneManager();
  ~SceneManager();

  static SceneManager& Get();  // the current engine's

  void RegisterScene(std::string name, Builder builder);
  void SetProvider(Provider provider) { provider_ = std::move(provider); }
  bool CanLoad(std::string_view name) const;

  // Returns the new scene, or null (logged) when nothing can build it or its builder fails;
  // the open scenes are unloaded (single mode) only once the new one has been built.
  Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads over frames; progress holds at 0.9 until activation is allowed.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  bool UnloadScene(Scene* scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  Scene* GetActiveScene() const { return active_.get(); }
  // Where objects made without a parent go: the scene being unloaded while it unloads (they
  // go with it), the scene being loaded while it loads (its builder and its objects' Awake),
  // else the active scene, else the persistent one.
  Scene* sceneForNewObjects();
  bool SetActiveScene(Scene* scene);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int index) const;
  Scene* GetSceneByName(std::string_view name) const;
  // The scene of objects that survive scene loads; created on first use.
  Scene* persistentScene();
  // Loaded scenes plus the persistent one, in that order.
  std::vector<Scene*> AllScenes() const;

  void MoveToPersistent(GameObject* root);

  std::function<void(Scene*, LoadSceneMode)> sceneLoaded;
  std::function<void(Scene*)> sceneUnloaded;
  std::function<void(Scene*, Scene*)> activeSceneChanged;
  // Listener lists for several subscribers (the callbacks above are for one owner).
  void AddLoadedListener(std::function<void(Scene*, LoadSceneMode)> listener);
  void AddUnloadedListener(std::function<void(Scene*)> listener);

  // Advances background loads and unloads; the engine calls this once a frame.
  void Tick();
  void Clear();  // unloads everything, the persistent scene too

 private:
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    Builder builder;
    std::shared_ptr<AsyncOperation> op;
    int framesWaited = 0;
  };
  struct PendingUnload {
    Ref<Scene> scene;
    std::shared_ptr<AsyncOperation> op;
  };
  Builder FindBuilder(std::string_view name) const;
  Scene* Activate(const std::string& name, LoadSceneMode mode, const Builder& builder);
  void Unload(Scene* scene);

  std::map<std::string, Builder, std::less<>> builders_;
  Provider provider_;
  std::vector<std::shared_ptr<Scene>> scenes_;
  std::shared_ptr<Scene> persistent_;
  Ref<Scene> active_;
  Ref<Scene> building_;
  Ref<Scene> unloading_;
  std::vector<PendingLoad> loads_;
  std::vector<PendingUnload> unloads_;
  std::vector<std::function<void(Scene*, LoadSceneMode)>> loadedListeners_;
  std::vector<std::function<void(Scene*)>> unloadedListeners_;
};

}  // namespace eng
