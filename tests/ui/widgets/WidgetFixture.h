#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace widgettest {

// An engine with a 750 × 1334 screen, one overlay canvas (canvas units are screen pixels,
// y up from the bottom), an event system and fresh core services. Frames are 1/64 s, so
// times add up exactly. Rectangles are placed by their centre in the parent's bottom-left
// space.
class WidgetTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  void SetUp() override {
    Kel::ResetCoreServicesForTests();
    engine.platform().screen().SetResolution(750, 1334, true);
    canvasObject = eng::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<eng::Canvas>();
    canvasObject->AddComponent<eng::GraphicRaycaster>();
    eng::Canvas::ForceUpdateCanvases();
    eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  }
  void TearDown() override { Kel::ResetCoreServicesForTests(); }

  eng::RectTransform* Rect(const std::string& name, eng::Vector2 centre, eng::Vector2 size,
                           eng::GameObject* parent = nullptr, bool active = true) {
    eng::GameObject* go = eng::GameObject::Create(name);
    if (!active) go->SetActive(false);
    go->transform()->SetParent((parent ? parent : canvasObject)->transform(), false);
    eng::RectTransform* rt = eng::RectTransform::Ensure(go);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
  }
  eng::Image* Box(const std::string& name, eng::Vector2 centre, eng::Vector2 size, eng::GameObject* parent = nullptr,
                  bool active = true) {
    return Rect(name, centre, size, parent, active)->gameObject()->template AddComponent<eng::Image>();
  }
  // A component on an inactive box, so its settings can be made before it wakes; Wake()
  // activates the box.
  template <class T>
  T* Sleeping(const std::string& name, eng::Vector2 centre = {375, 667}, eng::Vector2 size = {100, 100},
              eng::GameObject* parent = nullptr) {
    eng::Image* box = Box(name, centre, size, parent, false);
    return box->gameObject()->template AddComponent<T>();
  }
  static void Wake(eng::Component* c) { c->gameObject()->SetActive(true); }

  void Move(float x, float y) { engine.input().Feed(eng::InputEvent::MouseMove(x, y)); }
  void Down() { engine.input().Feed(eng::InputEvent::MouseButtonDown(0)); }
  void Up() { engine.input().Feed(eng::InputEvent::MouseButtonUp(0)); }
  void Key(eng::KeyCode key) { engine.input().Feed(eng::InputEvent::KeyDown(key)); }
  void Frame() { engine.RunFrame(kFrame); }
  void Frames(int n) { engine.RunFrames(n, kFrame); }
  void Seconds(double s) { Frames(static_cast<int>(s * 64 + 0.5)); }
  void Press(float x, float y) {
    Move(x, y);
    Down();
    Frame();
  }
  void Release() {
    Up();
    Frame();
  }
  void Tap(float x, float y) {
    Press(x, y);
    Release();
  }
  // Pointer moves to (x, y) while held, one frame.
  void DragTo(float x, float y) {
    Move(x, y);
    Frame();
  }

  eng::Engine engine;
  eng::ConsoleCapture console;
  eng::GameObject* canvasObject = nullptr;
  eng::Canvas* canvas = nullptr;
};

}  // namespace widgettest
