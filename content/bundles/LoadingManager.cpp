/*
 * Runs scene changes as routines spread over frames. ReplaceScenes unloads old content, loads the
 * scene's bundle unless the scene is fixed, then loads the scene with activation held back and
 * lets it in at the end. AddScene follows the same bundle and scene steps without the unloading.
 * Replacements share _op, updateProgress and the two progress counters, while an addition keeps
 * its state in its own routine.
 */
#include "content/bundles/LoadingManager.h"

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/log/Log.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "toolkit/CameraGroup.h"

namespace Kel {

ENG_REGISTER(LoadingManager) {}

void LoadingManager::LoadSceneByName(const std::string& abname, const std::string& name, Progress update,
                                     SceneCallback complete, SceneCallback fail) {
  StartRoutine(ReplaceScenes(abname, name, std::move(update), std::move(complete), false, std::move(fail)));
}

void LoadingManager::LoadSceneByName(const std::string& abname, const std::string& name, Progress update,
                                     SceneCallback complete, bool isFixed, SceneCallback fail) {
  _displayProgress = 0;
  _destProgress = 0;
  StartRoutine(ReplaceScenes(abname, name, std::move(update), std::move(complete), isFixed, std::move(fail)));
}

void LoadingManager::LoadSceneAddtive(const std::string& bundleName, const std::string& assetName, Progress update,
                                      SceneCallback complete) {
  StartRoutine(AddScene(bundleName, assetName, std::move(update), std::move(complete), false));
}

void LoadingManager::LoadFixedSceneAddtive(const std::string& name, Progress update, SceneCallback complete) {
  // The bundle name can be empty because a fixed scene skips the bundle step.
  StartRoutine(AddScene("", name, std::move(update), std::move(complete), true));
}

// Nothing is handed back, so the caller gets no sign of when the scene is gone.
void LoadingManager::UnloadSceneByName(const std::string& assetName) {
  eng::SceneManager::Get().UnloadSceneAsync(assetName);
}

void LoadingManager::SetProgress(int percent) {
  _destProgress = percent;
  // The callback is the one stored by the latest ReplaceScenes, unless someone has set the public
  // member since.
  if (updateProgress) updateProgress(static_cast<float>(percent));
}

// Strings and callbacks are taken by value because the routine goes on after the caller's
// references may have ended. It ends with either `complete` or `fail`, each given the scene name
// and called only if set.
eng::Routine LoadingManager::ReplaceScenes(std::string abname, std::string name, Progress update,
                                           SceneCallback complete, bool isFixed, SceneCallback fail) {
  if (CameraGroup* group = CameraGroup::Instance())
    if (eng::Camera* camera = group->gameCamera.get()) camera->SetEnabled(false);
  co_await eng::NextFrame();

  updateProgress = update;
  bool unloaded = false;
  // The flag lives in the routine's own frame, so the reference stays valid while the routine
  // waits below for it to be set.
  AssetBundleManager::StartUnload([&unloaded] { unloaded = true; },
                                  [this](int done, int total) {
                                    _destProgress = UNLOAD_PROG * (total > 0 ? done / total : 0);
                                    if (updateProgress) updateProgress(static_cast<float>(_destProgress));
                                  });
  while (!unloaded) co_await eng::NextFrame();

  if (!isFixed) {
    std::shared_ptr<Asset> handle = AssetBundleManager::LoadLevelAsync(abname, name);
    if (!handle) {
      Log::Error("no find scene:" + name);
      if (fail) fail(name);
      co_return;
    }
    while (!handle->isDone()) co_await eng::NextFrame();
    // 15 + 60 = 75, whatever the unloading reported before.
    _destProgress = UNLOAD_PROG + LOADING_SCENES_PROG;
    if (updateProgress) updateProgress(static_cast<float>(_destProgress));
  }
  _op = eng::SceneManager::Get().LoadSceneAsync(name, eng::LoadSceneMode::Single);
  if (!_op) {
    Log::Error("no find scene:" + name);
    if (fail) fail(name);
    co_return;
  }
  _op->SetAllowSceneActivation(false);

  // 0.9 counts as ready here. The wait for isDone has to come after activation is allowed further
  // down.
  while (!_op->isDone() && _op->progress() < 0.9f) {
    _destProgress = static_cast<int>(_op->progress() * 100);
    // The shown figure moves only while it is behind the target. With progress at 0.5 the target
    // is 50, and the figure goes 0, 30, 60 and then stays.
    if (_destProgress > 0 && _displayProgress < _destProgress) _displayProgress += ADD_PROG_GAP;
    co_await eng::NextFrame();
  }
  _destProgress = FULL_PROG;
  // A scene that is ready at once still spends these frames climbing; a load that begins with the
  // figure at 100 or more skips them.
  while (_displayProgress < FULL_PROG) {
    _displayProgress += ADD_PROG_GAP;
    if (update) update(static_cast<float>(_displayProgress));
    co_await eng::NextFrame();
  }
  // The local copy keeps this routine on its own operation if another replacement overwrites _op
  // during the wait.
  std::shared_ptr<eng::AsyncOperation> op = _op;
  op->SetAllowSceneActivation(true);
  while (!op->isDone()) co_await eng::NextFrame();
  if (complete) complete(name);
}

// There is no failure callback: a scene that cannot be found is logged, and `complete` is not
// called.
eng::Routine LoadingManager::AddScene(std::string bundleName, std::string assetName, Progress update,
                                      SceneCallback complete, bool isFixed) {
  if (!isFixed) {
    std::shared_ptr<Asset> handle = AssetBundleManager::LoadLevelAsync(bundleName, assetName);
    if (!handle) {
      Log::Error("no find scene:" + assetName);
      co_return;
    }
    while (!handle->isDone()) co_await eng::NextFrame();
  }
  std::shared_ptr<eng::AsyncOperation> op = eng::SceneManager::Get().LoadSceneAsync(assetName, eng::LoadSceneMode::Additive);
  if (!op) {
    Log::Error("no find scene:" + assetName);
    co_return;
  }
  op->SetAllowSceneActivation(false);
  while (!op->isDone() && op->progress() < 0.9f) {
    // Progress is passed on in whole percents, 0.5 as 50. Reports stop once 0.9 is reached, so
    // `complete` is the sign that the scene is in.
    if (update) update(static_cast<float>(static_cast<int>(op->progress() * 100)));
    co_await eng::NextFrame();
  }
  op->SetAllowSceneActivation(true);
  while (!op->isDone()) co_await eng::NextFrame();
  if (complete) complete(assetName);
}

}  // namespace Kel
