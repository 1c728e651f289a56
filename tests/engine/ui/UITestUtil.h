#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::uitest {

// An engine with a 750 x 1334 screen, one overlay canvas (scale 1) with a raycaster,
// and an event system. Rectangles are placed by their centre in canvas units, which
// are screen pixels here.
class UIFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.platform().screen().SetResolution(750, 1334, true);
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    Canvas::ForceUpdateCanvases();
    eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  static RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    RectTransform* rt = RectTransform::Ensure(go);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
  }

  // A rectangle on the canvas (or a parent) with an image, centred at `centre` in
  // the parent's bottom-left space.
  Image* Box(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
    RectTransform* rt = Rect(parent ? parent : canvasObject, name, centre, size);
    return rt->gameObject()->AddComponent<Image>();
  }

  void Move(float x, float y) { engine.input().Feed(InputEvent::MouseMove(x, y)); }
  void Down() { engine.input().Feed(InputEvent::MouseButtonDown(0)); }
  void Up() { engine.input().Feed(InputEvent::MouseButtonUp(0)); }
  void Frame() { engine.RunFrame(1.0 / 60.0); }
  void Tap(float x, float y) {
    Move(x, y);
    Down();
    Frame();
    Up();
    Frame();
  }

  Engine engine;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* eventSystem = nullptr;
};

}  // namespace eng::uitest
