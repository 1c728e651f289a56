#pragma once
#include <string>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/ScenesRef.h"
#include "content/data/SqliteHelper.h"
#include "core/app/ResetCoreServicesForTests.h"
#include "core/config/ConfigPool.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "tests/support/PackageEngineTest.h"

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
class PackageTest : public test_support::PackageEngineTest {
 protected:
  PackageTest() : PackageEngineTest("steps", ResetPackageServices) {}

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
};

}  // namespace steps_test
