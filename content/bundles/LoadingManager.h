#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "engine/object/TypeRegistry.h"
#include "engine/time/Routine.h"

namespace eng {
class AsyncOperation;
}

namespace Kel {

// Changes scenes in the background for a loading screen, with a figure from 0 to 100: the
// old scene's content is given back (15), the scene's bundle is loaded (75), the engine
// loads the scene held back from showing, and the figure climbs by 30 a frame before the
// scene is let in. Scenes can also be added, from a bundle or built into the program.
class LoadingManager : public SingletonMonoBehaviorAutoCreateNoDestroy<LoadingManager> {
  ENG_TYPE(LoadingManager, eng::Behaviour)

 public:
  using Progress = std::function<void(float)>;
  using SceneCallback = std::function<void(const std::string&)>;

  static constexpr int UNLOAD_PROG = 15;
  static constexpr int LOADING_SCENES_PROG = 60;
  static constexpr int CUSTOM_LOAD_PROG = 25;
  static constexpr int ADD_PROG_GAP = 30;
  static constexpr int FULL_PROG = 100;

  Progress updateProgress;

  // Replaces the open scenes by scene `name` of bundle `abname`; the figures go on from
  // where the last load left them.
  virtual void LoadSceneByName(const std::string& abname, const std::string& name, Progress update,
                               SceneCallback complete, SceneCallback fail);
  // The same from 0; with isFixed the scene is built into the program and no bundle is loaded.
  virtual void LoadSceneByName(const std::string& abname, const std::string& name, Progress update,
                               SceneCallback complete, bool isFixed, SceneCallback fail);
  void LoadSceneAddtive(const std::string& bundleName, const std::string& assetName, Progress update,
                        SceneCallback complete);
  void LoadFixedSceneAddtive(const std::string& name, Progress update, SceneCallback complete);
  void UnloadSceneByName(const std::string& assetName);

  void SetProgress(int percent);
  int GetDisplayProgress() const { return _displayProgress; }
  int destProgress() const { return _destProgress; }

 private:
  eng::Routine ReplaceScenes(std::string abname, std::string name, Progress update, SceneCallback complete,
                             bool isFixed, SceneCallback fail);
  eng::Routine AddScene(std::string bundleName, std::string assetName, Progress update, SceneCallback complete,
                        bool isFixed);

  std::shared_ptr<eng::AsyncOperation> _op;
  int _displayProgress = 0;
  int _destProgress = 0;
};

}  // namespace Kel
