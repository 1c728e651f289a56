#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ScenesRef.h"
#include "core/app/ResetCoreServicesForTests.h"
#include "core/config/ConfigPool.h"
#include "core/paths/PathHelper.h"
#include "content/data/SqliteHelper.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "pkg/tween/Tweens.h"
#include "screens/analytics/AnalysisManager.h"
#include "screens/loading/LoadingMediator.h"
#include "screens/utils/UIUtility.h"
#include "ui/facade/Facade.h"
#include "ui/view/UIRoot2d.h"
#include "ui/view/UITemplates.h"

namespace screens_test {

// Every class-wide state the screens and their services keep, back at its start.
inline void ResetScreenServices() {
  Kel::ResetCoreServicesForTests();
  Kel::Facade::ResetForTests();
  Kel::UITemplates::SetSource({});
  Kel::AssetBundleManager::ResetForTests();
  Kel::ScenesRef::ResetForTests();
  Kel::ConfigPool::ClearCache();
  Kel::SqliteHelper::Reset();
  Kel::AnalysisManager::ResetForTests();
  Kel::LoadingMediator::ResetForTests();
  Kel::UIUtility::m_Time.reset();
  eng::AssetBundle::UnloadAllAssetBundles(true);
  eng::Resources::Clear();
}

// An engine on a stepped clock over a fresh data folder, with an empty scene "main"; the
// screens' content comes from the package the build makes, opened by OpenPackage.
class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("toys-screens-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    ResetScreenServices();
    eng::Engine::Options options;
    options.clock = clock;
    options.persistentDataPath = folder / "persistent";
    engine = std::make_unique<eng::Engine>(options);
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
  }
  ~ScreensTest() override {
    ResetScreenServices();
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // The given package (the built one by default) as the installed one, its bundles ready,
  // and the UI root of the start scene.
  void OpenPackage(const std::string& package = TOYS_PACKAGE_PATH) {
    engine->platform().SetPackagePath(package);
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
    Kel::PathHelper::Init(Kel::EnumI18nType::kDefault);
    eng::GameObject* bundles = eng::GameObject::Create("AssetBundleManager");
    bundles->AddComponent<Kel::AssetBundleManager>();
    eng::SceneManager::Get().MoveToPersistent(bundles);
    ASSERT_TRUE(Kel::AssetBundleManager::Initialize());
    root = Kel::UIRoot2d::CreateDefault();
    root->InitUIRoot();
  }

  void Frames(double seconds, double step = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += step) engine->RunFrame(step);
  }

  // The screen as the player sees it; written to $TOYS_SHOT_DIR/<name>.png when set.
  const eng::PixelBuffer& Screen(const std::string& name) {
    eng::RenderSystem::RenderScreen();
    const eng::PixelBuffer& screen = eng::RenderSystem::screenImage();
    if (const char* dir = std::getenv("TOYS_SHOT_DIR")) {
      eng::Texture2D shot(screen.width(), screen.height(), eng::TextureFormat::RGBA32, false);
      for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) shot.SetPixel(x, y, screen.GetPixel(x, y));
      shot.Apply();
      const auto png = shot.EncodeToPNG();
      FILE* f = std::fopen((std::string(dir) + "/" + name + ".png").c_str(), "wb");
      if (f) {
        std::fwrite(png.data(), 1, png.size(), f);
        std::fclose(f);
      }
    }
    return screen;
  }

  std::filesystem::path folder;
  std::shared_ptr<eng::ManualClock> clock = std::make_shared<eng::ManualClock>();
  std::unique_ptr<eng::Engine> engine;
  Kel::UIRoot2d* root = nullptr;
  eng::ConsoleCapture console;
};

}  // namespace screens_test
