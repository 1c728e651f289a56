#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel::toytest {

// An engine with one empty scene loaded, and the core services reset around it.
class ToySceneTest : public ::testing::Test {
 protected:
  ToySceneTest() {
    ResetCoreServicesForTests();
    engine = std::make_unique<eng::Engine>();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
  }
  ~ToySceneTest() override {
    engine.reset();
    ResetCoreServicesForTests();
  }

  std::unique_ptr<eng::Engine> engine;
};

}  // namespace Kel::toytest
