#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ScenesRef.h"
#include "content/data/SqliteHelper.h"
#include "core/app/ResetCoreServicesForTests.h"
#include "core/config/ConfigPool.h"
#include "core/paths/PathHelper.h"
#include "engine/console/Console.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"

namespace steps_test {

inline void ResetPackageServices() {
  Kel::ResetCoreServicesForTests();
  Kel::AssetBundleManager::ResetForTests();
  Kel::ScenesRef::ResetForTests();
  Kel::ConfigPool::ClearCache();
  Kel::SqliteHelper::Reset();
  eng::AssetBundle::UnloadAllAssetBundles(true);
  eng::Resources::Clear();
}

// An engine on a stepped clock over a fresh data folder, with an empty scene "main", and
// the package the build makes opened as the installed one.
class PackageTest : public ::testing::Test {
 protected:
  PackageTest() {
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("toys-steps-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    ResetPackageServices();
    eng::Engine::Options options;
    options.clock = clock;
    options.persistentDataPath = folder / "persistent";
    engine = std::make_unique<eng::Engine>(options);
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
  }
  ~PackageTest() override {
    ResetPackageServices();
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void OpenPackage(const std::string& package = TOYS_PACKAGE_PATH) {
    engine->platform().SetPackagePath(package);
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
    Kel::PathHelper::Init(Kel::EnumI18nType::kDefault);
    eng::GameObject* bundles = eng::GameObject::Create("AssetBundleManager");
    bundles->AddComponent<Kel::AssetBundleManager>();
    eng::SceneManager::Get().MoveToPersistent(bundles);
    ASSERT_TRUE(Kel::AssetBundleManager::Initialize());
  }

  // An instance of a template of the package, or null.
  eng::GameObject* Spawn(const std::string& bundle, const std::string& name, eng::Transform* parent = nullptr) {
    auto handle = Kel::AssetBundleManager::LoadResource<eng::GameObject>(bundle, name);
    auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
    if (!prefab) return nullptr;
    eng::GameObject* copy = eng::GameObject::Instantiate(prefab, parent, false);
    Kel::AssetBundleManager::AutoReleaseOnDestroy(copy, handle);
    return copy;
  }

  void Frames(double seconds, double step = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += step) {
      engine->RunFrame(step);
    }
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
      if (FILE* f = std::fopen((std::string(dir) + "/" + name + ".png").c_str(), "wb")) {
        std::fwrite(png.data(), 1, png.size(), f);
        std::fclose(f);
      }
    }
    return screen;
  }

  std::filesystem::path folder;
  std::shared_ptr<eng::ManualClock> clock = std::make_shared<eng::ManualClock>();
  std::unique_ptr<eng::Engine> engine;
  eng::ConsoleCapture console;
};

}  // namespace steps_test
