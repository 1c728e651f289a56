#pragma once
#include <string>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ScenesRef.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/PlayerSettings.h"
#include "engine/content/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/render/PixelBuffer.h"
#include "tests/support/PackageEngineTest.h"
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
    bundleManager = test_support::OpenBundles();
    ASSERT_TRUE(bundleManager);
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

  const eng::PixelBuffer& Screen(const std::string& name) { return test_support::RenderScreen(name); }

  std::string packagePath;
  Kel::AssetBundleManager* bundleManager = nullptr;
};

}  // namespace idle_test
