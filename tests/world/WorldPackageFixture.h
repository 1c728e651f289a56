#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ScenesRef.h"
#include "core/paths/PathHelper.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/PlayerSettings.h"
#include "engine/content/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "tests/world/IdleWorldFixture.h"

namespace idle_test {

// The idle world's tests on a package: the built one by default, its bundles open and the
// game's layers named as its settings name them.
class WorldPackageTest : public IdleWorldTest {
 protected:
  ~WorldPackageTest() override { CloseBundles(); }

  void OpenPackage(const std::string& package = TOYS_PACKAGE_PATH) {
    packagePath = package;
    engine->platform().SetPackagePath(package);
    std::string error;
    auto settings = eng::PlayerSettings::Read(engine->platform(), error);
    ASSERT_TRUE(settings) << error;
    settings->Apply(*engine);
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
    Kel::PathHelper::Init(Kel::EnumI18nType::kDefault);
    eng::GameObject* bundles = eng::GameObject::Create("AssetBundleManager");
    bundleManager = bundles->AddComponent<Kel::AssetBundleManager>();
    eng::SceneManager::Get().MoveToPersistent(bundles);
    ASSERT_TRUE(Kel::AssetBundleManager::Initialize());
  }
  // Ends the run and starts the next over the same data folder, the package open again.
  void RestartWithPackage() {
    CloseBundles();
    Restart();
    OpenPackage(packagePath);
  }
  void CloseBundles() {
    Kel::AssetBundleManager::ResetForTests();
    Kel::ScenesRef::ResetForTests();
    eng::AssetBundle::UnloadAllAssetBundles(true);
    eng::Resources::Clear();
    eng::LayerMask::ResetLayerNames();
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

  std::string packagePath;
  Kel::AssetBundleManager* bundleManager = nullptr;
};

}  // namespace idle_test
