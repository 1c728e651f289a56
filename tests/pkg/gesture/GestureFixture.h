#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pkg/gesture/GestureService.h"

namespace pkg::gesture {

// An engine with a 750 × 1334 screen, a scene, the gesture service, and a frame clock of
// 1/60 s that the test steps. Touches and the mouse are fed through the engine's input.
class GestureFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  GestureFixture() {
    engine.platform().screen().SetResolution(750, 1334, true);
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    service = &GestureService::Current();
  }

  void Touch(int finger, eng::TouchPhase phase, float x, float y) {
    engine.input().Feed(eng::InputEvent::TouchEvent(finger, phase, x, y));
  }
  void Down(int finger, float x, float y) { Touch(finger, eng::TouchPhase::Began, x, y); }
  void Move(int finger, float x, float y) { Touch(finger, eng::TouchPhase::Moved, x, y); }
  void Up(int finger, float x, float y) { Touch(finger, eng::TouchPhase::Ended, x, y); }
  void Frame(double dt = kFrame) { engine.RunFrame(dt); }
  void Frames(int count, double dt = kFrame) { engine.RunFrames(count, dt); }

  // A main camera at `position` looking along +z (turned by `euler` degrees).
  eng::Camera* MainCamera(const eng::Vector3& position, const eng::Vector3& euler = {}) {
    eng::GameObject* go = eng::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    return go->AddComponent<eng::Camera>();
  }

  // An image on an overlay canvas (made with its event system on first use), centred at a
  // screen point.
  eng::Image* UIBox(eng::Vector2 centre, eng::Vector2 size) {
    if (!canvas) {
      canvas = eng::GameObject::Create("Canvas");
      canvas->AddComponent<eng::Canvas>();
      canvas->AddComponent<eng::GraphicRaycaster>();
      eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    }
    eng::GameObject* go = eng::GameObject::Create("Box");
    go->transform()->SetParent(canvas->transform(), false);
    eng::RectTransform* rt = eng::RectTransform::Ensure(go);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    eng::Canvas::ForceUpdateCanvases();
    return go->AddComponent<eng::Image>();
  }

  eng::Engine engine;
  GestureService* service = nullptr;
  eng::GameObject* canvas = nullptr;
};

inline ::testing::AssertionResult Near(const eng::Vector3& a, const eng::Vector3& b, float eps = 1e-3f) {
  if ((a - b).magnitude() <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}
inline ::testing::AssertionResult Near(const eng::Vector2& a, const eng::Vector2& b, float eps = 1e-3f) {
  if ((a - b).magnitude() <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

}  // namespace pkg::gesture
