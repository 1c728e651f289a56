/*
 * Gives each start-up test a live engine of its own and the means to drive it. Time moves only
 * when a test runs a frame: Frame and RunUntilScene first wait for the thread pool and count
 * frames, while Pump keeps running frames against a wall-clock limit. TearDown works in the
 * reverse direction of SetUp, with requests and workers stopped first and the engine dropped last.
 */
#pragma once
// The start-up road in-process: an engine over a fresh data folder and the built package,
// every class-wide state of the services it brings up reset before and after.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "content/bundles/ApkReader.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/LoadingManager.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "content/bundles/ShaderMgr.h"
#include "content/data/DataSqlite.h"
#include "content/http/HttpWebRequest.h"
#include "content/update/UpdateCenter.h"
#include "core/app/MonoIniter.h"
#include "core/app/ResetCoreServicesForTests.h"
#include "core/helpers/PerformanceUtil.h"
#include "core/sound/SoundMgr.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/PlayerSettings.h"
#include "engine/content/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"
#include "pkg/tween/Tweens.h"
#include "tests/core/CoreServicesFixture.h"
#include "toolkit/CameraGroup.h"
#include "ui/constants/URLConst.h"
#include "ui/facade/Facade.h"
#include "ui/view/UITemplates.h"

namespace startup_test {

// Has to work with and without a live engine: SetUp calls it before the engine exists, TearDown
// while it is still there.
inline void ResetStartUpStatics() {
  Kel::UpdateCenter::DestroyInstance();
  Kel::DataSqlite::Close();
  Kel::Facade::ResetForTests();
  Kel::ResetCoreServicesForTests();
  Kel::AssetBundleManager::ResetForTests();
  Kel::ReleaseAssetOnDestroy::ResetForTests();
  Kel::LoadingManager::ResetForTests();
  Kel::ShaderMgr::ResetForTests();
  Kel::CameraGroup::ResetForTests();
  Kel::ApkReader::ResetForTests();
  Kel::SoundMgr::ResetProviders();
  Kel::PerformanceUtil::ResetForTests();
  Kel::UITemplates::SetSource({});
  Kel::MonoIniter::VERSION.clear();
  // The key and the base address go back to build-time macros instead of being emptied, so a value
  // set by one test does not reach the next.
  Kel::MonoIniter::GAMEKEY = KEL_GAMEKEY;
  Kel::Game::URLConst::SetBaseAddress(KEL_SERVER_BASE_URL);
  eng::AssetBundle::UnloadAllAssetBundles(true);
  eng::Resources::Clear();
}

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStartUpStatics();
    eng::Engine::Options options;
    options.persistentDataPath = folder.path() / "data";
    engine = std::make_unique<eng::Engine>(options);
    engine->platform().SetPackagePath(TOYS_PACKAGE_PATH);
  }
  void TearDown() override {
    // Requests are aborted and the pool is idle before the statics are reset, so no pool job is
    // still running while they are cleared.
    Kel::HttpWebRequest::AbortAll();
    if (engine) engine->threadPool().WaitIdle();
    ResetStartUpStatics();
    engine.reset();
  }

  // The build's settings and scenes from the package, and its first scene opened.
  void OpenFirstScene() {
    std::string error;
    auto settings = eng::PlayerSettings::Read(engine->platform(), error);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(settings) << error;
    settings->Apply(*engine);
    ASSERT_NE(engine->scenes().LoadScene(settings->firstScene()), nullptr);
  }
  void Frame() {
    // Waiting first lets this frame see the results of finished pool jobs, which keeps frame
    // counts repeatable.
    engine->threadPool().WaitIdle();
    engine->RunFrame(1.0 / 60.0);
  }
  std::string ActiveScene() {
    eng::Scene* scene = engine->scenes().GetActiveScene();
    return scene ? scene->name() : "";
  }
  // Frames until the scene is active; false after `frames` frames.
  bool RunUntilScene(const std::string& name, int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      // The check comes before the frame, so a scene that is already active costs no frame. With
      // 30 frames there are up to 31 checks, the last one after the loop.
      if (ActiveScene() == name) return true;
      Frame();
    }
    return ActiveScene() == name;
  }
  // Frames until `done` holds; false after `limitMs` of wall time (for network replies).
  bool Pump(const std::function<bool()>& done, int limitMs = 10000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of 0.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine->RunFrame(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  eng::ConsoleCapture console;
  core_test::TempFolder folder;
  // Declared after the folder and therefore destroyed before it, while its data path still exists.
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace startup_test
