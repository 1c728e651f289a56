#pragma once
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace helpers_test {

// An engine with a loaded scene; the platform is a desktop unless a case says otherwise.
struct SceneEngine {
  eng::Engine engine;
  explicit SceneEngine(eng::PlatformKind kind = eng::PlatformKind::WindowsEditor) {
    engine.platform().SetPlatform(kind);
    engine.scenes().RegisterScene("test", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("test");
  }
  void Feed(const eng::InputEvent& e) { engine.input().Feed(e); }
  void Frame() { engine.RunFrame(1.0 / 50); }
};

}  // namespace helpers_test
