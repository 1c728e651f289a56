#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel::testing {

// An engine with a main camera 10 units above the origin looking straight down, so the
// panel of a dragger at the origin faces it.
class DragFixture : public ::testing::Test {
 protected:
  DragFixture() {
    ResetCoreServicesForTests();
    engine = std::make_unique<eng::Engine>();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 10, 0});
    cam->transform()->SetRotation(eng::Quaternion::Euler(90, 0, 0));
    camera = cam->AddComponent<eng::Camera>();
  }
  ~DragFixture() override {
    engine.reset();
    ResetCoreServicesForTests();
  }
  // The screen point over a world point.
  eng::Vector3 Screen(const eng::Vector3& world) const {
    eng::Vector3 s = camera->WorldToScreenPoint(world);
    s.z = 0;
    return s;
  }
  template <class T>
  T* MakeDragger(const char* name = "dragger") {
    return eng::GameObject::Create(name)->AddComponent<T>();
  }
  eng::Transform* MakeTarget(const eng::Vector3& at = {}) {
    eng::GameObject* go = eng::GameObject::Create("target");
    go->transform()->SetPosition(at);
    return go->transform();
  }

  std::unique_ptr<eng::Engine> engine;
  eng::Camera* camera = nullptr;
};

inline ::testing::AssertionResult VecNear(const eng::Vector3& a, const eng::Vector3& b, float eps = 1e-3f) {
  if ((a - b).magnitude() <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

// Vectors equal to a thousandth; more can be streamed after it.
#define EXPECT_VEC_NEAR(...) EXPECT_TRUE(::Kel::testing::VecNear(__VA_ARGS__))

}  // namespace Kel::testing
