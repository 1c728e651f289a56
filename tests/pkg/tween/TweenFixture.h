#pragma once
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "pkg/tween/Tweens.h"

namespace pkg::tween::testing {

// An engine with a scene and one object to animate.
class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() {
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    go = eng::GameObject::Create("target");
  }
  eng::Transform* t() const { return go->transform(); }
  // Frames of exactly 0.1 s keep the arithmetic readable.
  void Run(int frames, double dt = 0.1) { engine.RunFrames(frames, dt); }

  eng::Engine engine;
  eng::GameObject* go = nullptr;
};

inline void ExpectNear(const eng::Vector3& a, const eng::Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR((a - b).magnitude(), 0, eps) << a << " vs " << b;
}

}  // namespace pkg::tween::testing
