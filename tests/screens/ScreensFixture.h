#pragma once
#include <filesystem>
#include <string>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ScenesRef.h"
#include "content/data/DataSqlite.h"
#include "content/data/SqliteHelper.h"
#include "core/app/ResetCoreServicesForTests.h"
#include "core/config/ConfigPool.h"
#include "core/paths/PathHelper.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/prefs/Prefs.h"
#include "pkg/tween/Tweens.h"
#include "screens/analytics/AnalysisManager.h"
#include "screens/loading/LoadingMediator.h"
#include "screens/utils/UIUtility.h"
#include "tests/support/PackageEngineTest.h"
#include "tools/ContentBuilder.h"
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
class ScreensTest : public test_support::PackageEngineTest {
 protected:
  ScreensTest() : PackageEngineTest("screens", ResetScreenServices) {}

  // The given package (the built one by default) as the installed one, its bundles ready,
  // and the UI root of the start scene.
  void OpenPackage(const std::string& package = TOYS_PACKAGE_PATH) {
    ASSERT_NO_FATAL_FAILURE(PackageEngineTest::OpenPackage(package));
    root = Kel::UIRoot2d::CreateDefault();
    root->InitUIRoot();
  }

  // The content builder's package of the sources folder, made as folder/game.zip.
  void BuildPackage(const std::filesystem::path& sources, std::string& package) {
    Kel::ContentBuildOptions options;
    options.assetsFolder = sources;
    options.packageFile = folder / "game.zip";
    Kel::ContentBuilder builder(options);
    ASSERT_TRUE(builder.Build()) << (builder.errors().empty() ? "" : builder.errors().front());
    package = options.packageFile.string();
  }
  // OpenPackage, and the package's config database opened as the start opens it.
  void OpenPackageAndConfig(const std::string& package) {
    OpenPackage(package);
    const std::string db = Kel::PathHelper::FullPathForFileName("Settings/config.db").FullPath();
    ASSERT_FALSE(db.empty());
    Kel::DataSqlite::Init(db);
  }
  // The package of the sources folder opened so.
  void OpenBuiltPackage(const std::filesystem::path& sources) {
    std::string package;
    ASSERT_NO_FATAL_FAILURE(BuildPackage(sources, package));
    OpenPackageAndConfig(package);
  }

  void Frames(double seconds, double step = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += step) engine->RunFrame(step);
  }

  Kel::UIRoot2d* root = nullptr;
};

}  // namespace screens_test
