#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/bundles/BundleLogger.h"
#include "engine/object/Ref.h"
#include "engine/time/RoutineStep.h"

namespace eng {
class TypeInfo;
}

namespace Kel {

// The counted handle of one loaded asset path. Loads take a reference, holders give it
// back; the registry's per-frame sweep unloads a finished handle at zero references.
// A routine may wait on it (it advances while the handle is not done).
class Asset : public BundleLogger, public eng::RoutineStep, public std::enable_shared_from_this<Asset> {
 public:
  // The kinds, for keying the registry: one handle per path, kind and type asked for.
  enum class Kind { Single, SingleAsync, All, Scene, SceneAsync, Resources, ResourcesAsync };
  using Listener = std::function<void(Asset&)>;

  Asset(std::string path, const eng::TypeInfo& type);
  ~Asset() override;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  virtual Kind kind() const = 0;

  int references() const { return references_; }
  // Empty once the handle is unloaded.
  const std::string& assetPath() const { return assetPath_; }
  const eng::TypeInfo& assetType() const { return *assetType_; }
  eng::Object* asset() const { return asset_.get(); }
  const eng::Ref<eng::Object>& assetRef() const { return asset_; }
  const std::vector<eng::Ref<eng::Object>>& assetsArray() const { return assetsArray_; }
  bool unloaded() const { return unloaded_; }

  // Called when the handle is unloaded (the asset bundle manager trims its indexes).
  std::function<void()> unloadCallback;

  void Load() { OnLoad(); }
  void LoadAll() { OnLoadAll(); }
  // True while not done; once done, runs the completion listeners (once) and answers false.
  bool Update();
  void Retain();
  void Release();
  void ForceRelease() { references_ = 0; }
  void Unload();

  // The id removes the listener again.
  int AddCompletedLisenter(Listener listener);
  void RemoveCompletedLisenter(int id);

  virtual bool isDone() { return true; }
  bool MoveNext() override { return !isDone(); }
  void* Current() const { return nullptr; }
  void Reset() {}

 protected:
  virtual void OnLoad() {}
  virtual void OnLoadAll() {}
  virtual void OnUnload() {}

  eng::Ref<eng::Object> asset_;
  std::vector<eng::Ref<eng::Object>> assetsArray_;

 private:
  int references_ = 0;
  std::string assetPath_;
  const eng::TypeInfo* assetType_;
  std::vector<std::pair<int, Listener>> completed_;
  int nextListenerId_ = 1;
  bool unloaded_ = false;
};

}  // namespace Kel
