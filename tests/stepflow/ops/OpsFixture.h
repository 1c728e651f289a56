#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/StepFlowchartBuilder.h"

namespace Kel::testing {

// An engine with a scene and one flowchart, built step by step in the case.
class OpsFixture : public ::testing::Test {
 protected:
  OpsFixture() {
    ResetCoreServicesForTests();
    engine = std::make_unique<eng::Engine>();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    chart = eng::GameObject::Create("chart")->AddComponent<StepFlowchart>();
  }
  ~OpsFixture() override {
    engine.reset();
    ResetCoreServicesForTests();
  }

  template <class T>
  std::shared_ptr<T> Op(const std::string& name) {
    auto op = std::make_shared<T>();
    op->Name = name;
    return op;
  }
  StepFlowchartBuilder Build() { return StepFlowchartBuilder(*chart); }
  StepParameter Param(const std::string& name, StepParameter::ParameterType type) {
    StepParameter p;
    p.Name = name;
    p.Type = type;
    return p;
  }
  void Frames(int n, double dt = 0.02) { engine->RunFrames(n, dt); }

  std::unique_ptr<eng::Engine> engine;
  StepFlowchart* chart = nullptr;
};

}  // namespace Kel::testing
