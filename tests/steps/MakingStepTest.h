#pragma once
// The making steps on the shipped game scene (level screen, level helper, colour sets and
// the scene-state controller), each in a flowchart built by the test with the parameters
// the steps before it would have left.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/events/CrossCtxEvtManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "stepflow/StepFlowchart.h"
#include "core/utils/GameUtil.h"
#include "stepflow/StepFlowchartBuilder.h"
#include "tests/world/level/GameSceneFixture.h"

namespace making_test {

using Kel::StepFlowchart;
using Kel::StepParameter;
using Type = StepParameter::ParameterType;

// The game's layers, as the build's settings name them.
constexpr int kPlayerLayer = 8;
constexpr int kDrawPaintLayer = 10;
constexpr int kKeyLayer = 11;

inline StepParameter Parameter(Type type, const std::string& name) {
  StepParameter p;
  p.Type = type;
  p.Name = name;
  return p;
}
inline StepParameter Object(const std::string& name, eng::GameObject* value) {
  StepParameter p = Parameter(Type::GameObject, name);
  p.GameObjectValue = eng::Ref<eng::GameObject>(value);
  return p;
}
inline StepParameter Integer(const std::string& name, int value) {
  StepParameter p = Parameter(Type::Integer, name);
  p.IntegerValue = value;
  return p;
}

inline bool Near(const eng::Color& a, const eng::Color& b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance &&
         std::fabs(a.a - b.a) < tolerance;
}

class MakingStepTest : public game_scene_test::GameSceneTest {
 protected:
  void SetUp() override {
    eng::LayerMask::SetLayerName(kPlayerLayer, "Player");
    eng::LayerMask::SetLayerName(kDrawPaintLayer, "DrawPaint");
    eng::LayerMask::SetLayerName(kKeyLayer, "Key");
    GameSceneTest::SetUp();
    if (HasFatalFailure()) return;
    LoadGameScene(3);
    if (HasFatalFailure()) return;
    // Making, as when a method runs: a tap in the room is no call for the maker choice.
    level->m_curSceneState = Kel::EGameSceneState::KDiy;
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    eng::LayerMask::ResetLayerNames();
  }

  // A flowchart of one step holding `step`, and a second step that only waits, so the
  // test sees the first one end.
  StepFlowchart* Chart(std::shared_ptr<Kel::StepOperation> step, const std::vector<StepParameter>& parameters) {
    auto* chart = eng::GameObject::Create("Chart")->AddComponent<StepFlowchart>();
    Kel::StepFlowchartBuilder builder(*chart);
    for (const StepParameter& p : parameters) builder.Parameter(p);
    builder.Step("Under test").Operation(std::move(step)).Wire(-1, 0);
    builder.Step("After").Operation(std::make_shared<Kel::SqueezeProbe>()).Wire(-1, 0);
    return chart;
  }

  eng::Camera* MainCamera() const { return eng::Camera::main(); }
  eng::Vector2 ScreenOf(const eng::Vector3& world) const {
    const eng::Vector3 s = MainCamera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // A finger drawn across the screen from one world point to another, a frame a step.
  void Stroke(const eng::Vector3& from, const eng::Vector3& to, int steps = 12) {
    const eng::Vector2 a = ScreenOf(from), b = ScreenOf(to);
    Finger(eng::TouchPhase::Began, a.x, a.y);
    for (int i = 1; i <= steps; ++i) {
      const eng::Vector2 p = a + (b - a) * (float(i) / float(steps));
      Finger(eng::TouchPhase::Moved, p.x, p.y);
    }
    Finger(eng::TouchPhase::Ended, b.x, b.y);
  }
  void TapWorld(const eng::Vector3& world) {
    const eng::Vector2 s = ScreenOf(world);
    TapAt(s.x, s.y);
  }
  void FramesFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
  }
  void TapFinish() {
    auto screen = LevelScreen();
    ASSERT_NE(screen, nullptr);
    Tap(screen->view->m_btn_finish.get());
  }
  bool FinishShown() const {
    auto screen = LevelScreen();
    return screen && Shown(screen->view->m_btn_finish.get());
  }
  static void SelectColour(const eng::Color& colour) {
    Kel::CrossCtxEvtManager::PubEvt("itemSelected", std::any(Kel::GameUtil::ColorToHex(colour)));
  }

  // Share of the texels of a rectangle of the texture (in 0..1 texture coordinates) within
  // 0.05 of the colour.
  static float Share(const eng::Texture& texture, const eng::Color& colour, float u0 = 0, float u1 = 1, float v0 = 0,
                     float v1 = 1) {
    const eng::PixelBuffer& p = texture.pixels();
    int hits = 0, all = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const float u = (x + 0.5f) / float(p.width()), v = (y + 0.5f) / float(p.height());
        if (u < u0 || u > u1 || v < v0 || v > v1) continue;
        ++all;
        if (Near(p.GetPixel(x, y), colour, 0.05f)) ++hits;
      }
    return all ? float(hits) / float(all) : 0;
  }
};

}  // namespace making_test
