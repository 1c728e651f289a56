#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/bundles/AssetBundleManager.h"
#include "core/paths/PathHelper.h"
#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "tests/support/StartEngine.h"

namespace test_support {

// The installed package's bundles opened as the start opens them: the paths set, the bundle
// manager made and kept across scenes. Null when the bundles cannot be opened.
inline Kel::AssetBundleManager* OpenBundles() {
  Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
  Kel::PathHelper::Init(Kel::EnumI18nType::kDefault);
  eng::GameObject* bundles = eng::GameObject::Create("AssetBundleManager");
  auto* manager = bundles->AddComponent<Kel::AssetBundleManager>();
  eng::SceneManager::Get().MoveToPersistent(bundles);
  return Kel::AssetBundleManager::Initialize() ? manager : nullptr;
}

// The screen as the player sees it; written to $TOYS_SHOT_DIR/<name>.png when set.
inline const eng::PixelBuffer& RenderScreen(const std::string& name) {
  eng::RenderSystem::RenderScreen();
  const eng::PixelBuffer& screen = eng::RenderSystem::screenImage();
  if (const char* dir = std::getenv("TOYS_SHOT_DIR")) {
    eng::Texture2D shot(screen.width(), screen.height(), eng::TextureFormat::RGBA32, false);
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x) shot.SetPixel(x, y, screen.GetPixel(x, y));
    shot.Apply();
    const auto png = shot.EncodeToPNG();
    if (FILE* f = std::fopen((std::string(dir) + "/" + name + ".png").c_str(), "wb")) {
      std::fwrite(png.data(), 1, png.size(), f);
      std::fclose(f);
    }
  }
  return screen;
}

// An engine on a stepped clock over a fresh data folder (toys-<prefix>-… in the temporary
// folder), with an empty scene "main"; OpenPackage opens a package, the built one by
// default. `reset` puts every class-wide service the tests touch back at its start, before
// the engine is made and before it goes.
class PackageEngineTest : public ::testing::Test {
 protected:
  PackageEngineTest(const std::string& prefix, void (*reset)()) : reset_(reset) {
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("toys-" + prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    reset_();
    engine = StartEngine(clock, folder);
  }
  ~PackageEngineTest() override {
    reset_();
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  // The given package as the installed one, its bundles ready.
  void OpenPackage(const std::string& package = TOYS_PACKAGE_PATH) {
    engine->platform().SetPackagePath(package);
    ASSERT_TRUE(OpenBundles());
  }

  const eng::PixelBuffer& Screen(const std::string& name) { return RenderScreen(name); }

  std::filesystem::path folder;
  std::shared_ptr<eng::ManualClock> clock = std::make_shared<eng::ManualClock>();
  std::unique_ptr<eng::Engine> engine;
  eng::ConsoleCapture console;

 private:
  void (*reset_)();
};

}  // namespace test_support
