/*
 * Builds, activates, unloads and finds scenes. LoadScene works at once through Activate, while the
 * async variants only queue a request that Tick carries out on a later call. New objects go to the
 * scene being unloaded, else the one being built, else the active one, else the persistent one.
 * The first two are swapped in for the length of the work and then put back, so nested loads and
 * unloads return to the outer scene. The persistent scene stays outside scenes_: UnloadScene
 * refuses it, and Clear destroys it after the others.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace eng {

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() { Clear(); }

SceneManager& SceneManager::Get() { return Engine::Current().scenes(); }

void SceneManager::RegisterScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

// A registered builder wins over the provider. An empty Builder means the name is unknown, which
// is what CanLoad and the load methods test.
SceneManager::Builder SceneManager::FindBuilder(std::string_view name) const {
  if (auto it = builders_.find(name); it != builders_.end()) return it->second;
  return provider_ ? provider_(name) : Builder{};
}

bool SceneManager::CanLoad(std::string_view name) const { return static_cast<bool>(FindBuilder(name)); }

Scene* SceneManager::Activate(const std::string& name, LoadSceneMode mode, const Builder& builder) {
  // The new scene is built asleep: its objects wake only once the builder has succeeded and
  // the scenes it replaces are gone, so a failed build leaves the open scenes as they were.
  auto scene = std::make_shared<Scene>(name);
  scene->staging_ = true;
  scenes_.push_back(scene);
  // From here on sceneForNewObjects answers with this scene, so objects made by the builder land
  // in it.
  Ref<Scene> outer = std::exchange(building_, Ref<Scene>(scene));
  const bool built = builder(*scene);
  // The builder may report success and still have destroyed the scene, so both are checked.
  if (!built || !scene->alive()) {
    building_ = outer;
    Console::Error("scene " + name + " could not be built; the open scenes stay");
    std::erase(scenes_, scene);
    Object::DestroyImmediate(scene.get());
    return nullptr;
  }
  Scene* previous = active_.get();
  // Moved before the old scenes go, so Unload does not pick a substitute active scene and the
  // change is announced once, below. An additive load takes over only when no scene is active.
  if (mode == LoadSceneMode::Single || !active_) active_ = Ref<Scene>(scene);
  if (mode == LoadSceneMode::Single) {
    // Collected first, because Unload erases from scenes_.
    std::vector<std::shared_ptr<Scene>> old;
    for (auto& s : scenes_)
      if (s != scene) old.push_back(s);
    for (auto& s : old) Unload(s.get());
  }
  if (Engine::HasCurrent() && active_.get() == scene.get())
    Engine::Current().time().levelLoadTime = Engine::Current().time().time;
  // Must be cleared before the refresh: ParentActive reports false for roots of a staging scene,
  // and nothing would wake.
  scene->staging_ = false;
  // Copies: an Awake may add roots, which join awake.
  auto roots = scene->roots_;
  for (auto& root : roots)
    if (root->alive()) root->RefreshActivity();
  building_ = outer;
  // Set only after the roots have woken, so during their Awake isLoaded() is false and
  // SetActiveScene refuses this scene.
  scene->loaded_ = true;
  if (previous != active_.get() && activeSceneChanged) activeSceneChanged(previous, active_.get());
  if (sceneLoaded) sceneLoaded(scene.get(), mode);
  auto listeners = loadedListeners_;
  for (auto& l : listeners) l(scene.get(), mode);
  // A callback or listener may have unloaded the scene again.
  return scene->alive() ? scene.get() : nullptr;
}

Scene* SceneManager::sceneForNewObjects() {
  if (Scene* scene = unloading_.raw()) return scene;  // goes with it (it is no longer alive)
  if (Scene* scene = building_.get()) return scene;
  if (Scene* scene = active_.get()) return scene;
  return persistentScene();
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  Builder builder = FindBuilder(name);
  if (!builder) {
    Console::Error("scene cannot be loaded, it is not known: " + std::string(name));
    return nullptr;
  }
  return Activate(std::string(name), mode, builder);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  Builder builder = FindBuilder(name);
  if (!builder) {
    Console::Error("scene cannot be loaded, it is not known: " + std::string(name));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // The builder is stored with the request, so registering another under the same name later does
  // not affect this load.
  loads_.push_back({std::string(name), mode, std::move(builder), op});
  return op;
}

void SceneManager::Unload(Scene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  // Holds the scene through the events below, after scenes_ has let go of it.
  std::shared_ptr<Scene> keep = *it;
  scenes_.erase(it);
  // Objects created by an OnDestroy now go into the dying scene, whose DestroyNow loops until no
  // roots are left.
  Ref<Scene> outer = std::exchange(unloading_, Ref<Scene>(keep.get()));
  Object::DestroyImmediate(keep.get());
  unloading_ = outer;
  if (sceneUnloaded) sceneUnloaded(keep.get());
  auto listeners = unloadedListeners_;
  for (auto& l : listeners) l(keep.get());
  // Compared through raw(), as the scene is already dead. The first remaining scene takes over:
  // with A and B open and A active, unloading A makes B active; with none left, active_ becomes
  // null.
  if (active_.raw() == keep.get()) {
    Scene* next = scenes_.empty() ? nullptr : scenes_.front().get();
    active_ = Ref<Scene>(next);
    if (activeSceneChanged) activeSceneChanged(keep.get(), next);
  }
}

bool SceneManager::UnloadScene(Scene* scene) {
  if (!scene || scene == persistent_.get()) return false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return false;
  Unload(scene);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  if (!scene || scene == persistent_.get() || !scene->alive()) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  unloads_.push_back({Ref<Scene>(scene), op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded() || scene == persistent_.get()) return false;
  Scene* previous = active_.get();
  active_ = Ref<Scene>(scene);
  if (previous != scene && activeSceneChanged) activeSceneChanged(previous, scene);
  return true;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= sceneCount()) return nullptr;
  return scenes_[index].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::persistentScene() {
  if (!persistent_) {
    persistent_ = std::make_shared<Scene>("DontDestroyOnLoad");
    // Set by hand, since this scene does not pass through Activate.
    persistent_->loaded_ = true;
  }
  return persistent_.get();
}

std::vector<Scene*> SceneManager::AllScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  if (persistent_) out.push_back(persistent_.get());
  return out;
}

void SceneManager::MoveToPersistent(GameObject* object) {
  if (!object || !object->alive()) return;
  // The whole tree moves, even when a nested object is passed.
  Transform* root = object->transform()->root();
  GameObject* go = root->gameObject();
  Scene* from = go->scene_;
  Scene* to = persistentScene();
  if (from == to) return;
  std::shared_ptr<GameObject> self;
  if (from) {
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& g) { return g.get() == go; });
    if (it != roots.end()) {
      // A reference is taken before the erase, which could otherwise free the tree.
      self = *it;
      roots.erase(it);
    }
  }
  // A root not listed in a scene, such as a template's, is taken through its own shared pointer.
  if (!self) self = std::static_pointer_cast<GameObject>(go->shared_from_this());
  to->AddRoot(std::move(self));
}

void SceneManager::AddLoadedListener(std::function<void(Scene*, LoadSceneMode)> listener) {
  loadedListeners_.push_back(std::move(listener));
}

void SceneManager::AddUnloadedListener(std::function<void(Scene*)> listener) {
  unloadedListeners_.push_back(std::move(listener));
}

void SceneManager::Tick() {
  // Unloads finish the frame after they were asked for.
  auto unloads = std::move(unloads_);
  unloads_.clear();
  for (auto& u : unloads) {
    // A scene destroyed in the meantime is skipped, but its operation still completes.
    if (u.scene) Unload(u.scene.get());
    u.op->Complete();
  }
  // A load reads its content on the first frame (progress 0.9), then waits for activation.
  // Only the oldest load activates, as loads queue behind each other.
  for (size_t i = 0; i < loads_.size(); ++i) {
    PendingLoad& load = loads_[i];
    if (load.framesWaited == 0) {
      load.framesWaited = 1;
      load.op->SetProgress(0.9f);
      continue;
    }
    if (i == 0 && load.op->allowSceneActivation()) {
      // Taken out of loads_ before Activate, because callbacks there may queue more loads and
      // invalidate the reference. The break below leaves the loop for the same reason.
      PendingLoad done = std::move(load);
      loads_.erase(loads_.begin());
      Activate(done.name, done.mode, done.builder);
      done.op->Complete();
      break;
    }
  }
}

void SceneManager::Clear() {
  // Queued requests are dropped without completing their operations.
  loads_.clear();
  unloads_.clear();
  // Unload erases from scenes_, so a copy is walked, the latest scene first.
  auto scenes = scenes_;
  for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) Unload(it->get());
  if (persistent_) {
    Object::DestroyImmediate(persistent_.get());
    persistent_.reset();
  }
  active_.Reset();
}

}  // namespace eng
