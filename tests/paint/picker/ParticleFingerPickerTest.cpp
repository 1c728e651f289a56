#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "paint/picker/ParticleFingerDragger.h"
#include "paint/picker/ParticleFingerPicker.h"
#include "pkg/softbody/SolverFixedUpdater.h"
#include "tests/pkg/softbody/SolverFixture.h"

namespace Kel {
namespace {

using eng::Vector2;
using eng::Vector3;
using pkg::softbody::testing::Xyz;

// Free particles (2.5 cm balls) placed by hand at z = 0, seen from z = -2 on the phone's
// screen; the picker and its dragger on one object; one physics step a frame.
class ParticleFingerPickerTest : public pkg::softbody::testing::SolverFixture {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    engine.platform().screen().SetResolution(750, 1334, true);
    solver->SetGravity(Vector3::zero());
    solver->gameObject()->AddComponent<pkg::softbody::SolverFixedUpdater>();
    eng::GameObject* eye = eng::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -2});
    camera = eye->AddComponent<eng::Camera>();
    emitter = Emitter({0, 0, 0}, {1, 0, 0}, 8);
    emitter->gameObject()->SetActive(true);

    eng::GameObject* go = eng::GameObject::Create("Softbody");
    go->AddComponent<eng::LineRenderer>();
    picker = go->AddComponent<ParticleFingerPicker>();
    picker->solver = eng::Ref<pkg::softbody::ParticleSolver>(solver);
    dragger = go->AddComponent<ParticleFingerDragger>();
    for (auto* event : {&picker->OnParticlePicked, &picker->OnParticleHeld, &picker->OnParticleDragged,
                        &picker->OnParticleReleased}) {
      const char* kind = event == &picker->OnParticlePicked    ? "picked"
                         : event == &picker->OnParticleHeld    ? "held"
                         : event == &picker->OnParticleDragged ? "dragged"
                                                               : "released";
      event->AddListener([this, kind](const ParticleFingerEventArgs& a) {
        seen.push_back(std::string(kind) + " " + std::to_string(a.fingerId) + ":" + std::to_string(a.particleIndex));
        last = a;
      });
    }
    dragger->OnPickTag.AddListener([this](const Vector3& target, const Vector3& direction) {
      tags.push_back({target, direction});
    });
  }

  int Place(const Vector3& at) {
    EXPECT_TRUE(emitter->EmitParticle(at, Vector3::zero()));
    solver->UpdateRenderState(1);
    return emitter->ActiveParticles().back();
  }
  Vector2 OnScreen(const Vector3& world) const {
    const Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  Vector3 At(int particle) const { return Xyz(solver->positions()[size_t(particle)]); }
  void Touch(int finger, eng::TouchPhase phase, Vector2 at) {
    engine.input().Feed(eng::InputEvent::TouchEvent(finger, phase, at.x, at.y));
  }
  void Frame() { engine.RunFrame(kFrame); }
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  // A box of interface over the screen point, with the event system on first use.
  void InterfaceOver(Vector2 centre) {
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    eng::GameObject* go = eng::GameObject::Create("Button");
    go->transform()->SetParent(canvas->transform(), false);
    eng::RectTransform* rt = eng::RectTransform::Ensure(go);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta({80, 80});
    rt->SetAnchoredPosition(centre);
    go->AddComponent<eng::Image>();
    eng::Canvas::ForceUpdateCanvases();
  }

  eng::Camera* camera = nullptr;
  pkg::softbody::ParticleEmitter* emitter = nullptr;
  ParticleFingerPicker* picker = nullptr;
  ParticleFingerDragger* dragger = nullptr;
  std::vector<std::string> seen;
  ParticleFingerEventArgs last;
  std::vector<std::pair<Vector3, Vector3>> tags;
};

// Two fingers on two particles: each is picked, then held while its finger rests and
// dragged when it moves, each pulled by its own spring; lifting one finger drops only its
// spring and leaves its particle where the spring had brought it.
TEST_F(ParticleFingerPickerTest, EachFingerPullsItsOwnParticleUntilItLifts) {
  const int a = Place({0, 0, 0});
  const int b = Place({0.3f, 0, 0});
  const Vector2 onA = OnScreen(At(a)), onB = OnScreen(At(b));
  Touch(3, eng::TouchPhase::Began, onA);
  Touch(5, eng::TouchPhase::Began, onB);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"picked 3:" + std::to_string(a), "picked 5:" + std::to_string(b),
                                             "held 3:" + std::to_string(a), "held 5:" + std::to_string(b)}));
  EXPECT_NEAR((last.worldPosition - At(b)).magnitude(), 0, 1e-3f) << "the finger's point at the particle's depth";

  Touch(3, eng::TouchPhase::Moved, onA + Vector2(0, 60));  // 60 px up
  Touch(5, eng::TouchPhase::Stationary, onB);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"dragged 3:" + std::to_string(a), "held 5:" + std::to_string(b)}));
  EXPECT_EQ(dragger->pickArgDic.size(), 2u);
  for (int i = 0; i < 25; ++i) {
    Touch(3, eng::TouchPhase::Stationary, onA + Vector2(0, 60));
    Touch(5, eng::TouchPhase::Stationary, onB);
    Frame();
  }
  const float goal = camera->ScreenToWorldPoint({onA.x, onA.y + 60, 2}).y;
  EXPECT_NEAR(At(a).y, goal, 0.01f) << "the spring brought the particle under the finger";
  EXPECT_NEAR(At(b).y, 0, 1e-3f) << "a finger at rest keeps its particle where it is";
  Take();

  Touch(5, eng::TouchPhase::Ended, onB);
  Touch(3, eng::TouchPhase::Stationary, onA + Vector2(0, 60));
  Frame();
  const std::vector<std::string> lifted = Take();
  EXPECT_EQ(lifted, (std::vector<std::string>{"held 5:" + std::to_string(b), "released 5:" + std::to_string(b),
                                              "held 3:" + std::to_string(a)}));
  ASSERT_EQ(dragger->pickArgDic.size(), 1u);
  EXPECT_EQ(dragger->pickArgDic.begin()->first, 3);
  EXPECT_EQ(picker->PickedParticleDic.at(5).pickedParticleIndex, -1);

  // The same finger id again is the same record: the map holds one per id.
  Touch(3, eng::TouchPhase::Ended, onA + Vector2(0, 60));
  Frame();
  for (int i = 0; i < 3; ++i) {
    Touch(3, eng::TouchPhase::Began, {20, 20});
    Frame();
    Touch(3, eng::TouchPhase::Ended, {20, 20});
    Frame();
  }
  EXPECT_EQ(picker->PickedParticleDic.size(), 2u);
  EXPECT_TRUE(dragger->pickArgDic.empty()) << "no spring once every finger is up";
}

// Fingers that go down on the interface pick and tap nothing, also while another finger
// squeezes; the simulated finger is no touch and picks wherever it presses.
TEST_F(ParticleFingerPickerTest, FingersOnTheInterfaceDoNotPick) {
  const int a = Place({0, 0, 0});
  const int b = Place({0.3f, 0, 0});
  const Vector2 onA = OnScreen(At(a)), onB = OnScreen(At(b));
  InterfaceOver(onA);

  Touch(0, eng::TouchPhase::Began, onA);
  Frame();
  Touch(0, eng::TouchPhase::Moved, onA + Vector2(0, 50));
  Frame();
  EXPECT_TRUE(Take().empty());
  Touch(0, eng::TouchPhase::Ended, onA + Vector2(0, 50));
  Frame();

  Touch(1, eng::TouchPhase::Began, onB);  // on the toy
  Frame();
  Touch(2, eng::TouchPhase::Began, onA);  // on the button, while the other squeezes
  Touch(1, eng::TouchPhase::Stationary, onB);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"picked 1:" + std::to_string(b), "held 1:" + std::to_string(b),
                                             "held 1:" + std::to_string(b)}))
      << "the finger on the button picks nothing";
  Touch(2, eng::TouchPhase::Ended, onA);  // a tap on the button
  Touch(1, eng::TouchPhase::Stationary, onB);
  Frame();
  EXPECT_TRUE(tags.empty()) << "a tap on the interface is the interface's";
  for (int i = 0; i < 10; ++i) {  // held past a tap
    Touch(1, eng::TouchPhase::Stationary, onB);
    Frame();
  }
  Touch(1, eng::TouchPhase::Ended, onB);
  Frame();
  EXPECT_TRUE(tags.empty());

  Take();
  picker->SimulateFingerDown(onA);
  picker->SimulateFingerGesture(onA + Vector2(10, 0));
  picker->SimulateFingerUp(onA + Vector2(10, 0));
  const std::string id = std::to_string(ParticleFingerPicker::kSimulatedFingerIndex) + ":" + std::to_string(a);
  EXPECT_EQ(Take(), (std::vector<std::string>{"picked " + id, "dragged " + id, "held " + id, "released " + id}));
  EXPECT_FALSE(picker->m_simulateFinger);
}

// A tap on a particle tags the tapped point at its depth and the direction from the
// camera; a tap beside every particle tags nothing; the dragger passes the tag on.
TEST_F(ParticleFingerPickerTest, ATapOnAParticleIsATag) {
  const int a = Place({0.2f, 0.1f, 0.5f});
  Touch(0, eng::TouchPhase::Began, {30, 30});
  Frame();
  Touch(0, eng::TouchPhase::Ended, {30, 30});
  Frame();
  EXPECT_TRUE(tags.empty());

  const Vector2 onA = OnScreen(At(a));
  Touch(0, eng::TouchPhase::Began, onA);
  Frame();
  Touch(0, eng::TouchPhase::Ended, onA);
  Frame();
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_NEAR((tags[0].first - At(a)).magnitude(), 0, 0.02f);
  const Vector3 expected = (tags[0].first - camera->transform()->position()).normalized();
  EXPECT_NEAR((tags[0].second - expected).magnitude(), 0, 1e-4f);
}

// The dragger: a fixed particle is never pulled; switched off it stops listening and
// clears its line; switched on again it starts with no springs; the line shows the spring
// only while something is held.
TEST_F(ParticleFingerPickerTest, TheDraggerPullsOnlyWhileOnAndDrawsOnlyWhatIsHeld) {
  const int a = Place({0, 0, 0});
  const int b = Place({0.3f, 0, 0});
  solver->invMasses()[size_t(b)] = 0;
  eng::LineRenderer* line = dragger->gameObject()->GetComponent<eng::LineRenderer>();
  const Vector2 onA = OnScreen(At(a)), onB = OnScreen(At(b));
  Touch(0, eng::TouchPhase::Began, onA);
  Touch(1, eng::TouchPhase::Began, onB);
  Frame();
  Touch(0, eng::TouchPhase::Moved, onA + Vector2(0, 40));
  Touch(1, eng::TouchPhase::Moved, onB + Vector2(0, 40));
  Frame();
  Frame();
  EXPECT_GT(At(a).y, 0.005f);
  EXPECT_EQ(At(b).y, 0) << "fixed";
  EXPECT_EQ(line->positionCount(), 2);

  dragger->SetEnabled(false);
  EXPECT_EQ(line->positionCount(), 0);
  solver->velocities()[size_t(a)] = eng::Vector4();
  const float before = At(a).y;
  Touch(0, eng::TouchPhase::Moved, onA + Vector2(0, 200));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(At(a).y, before) << "off: no spring";
  dragger->SetEnabled(true);
  EXPECT_TRUE(dragger->pickArgDic.empty());

  Touch(0, eng::TouchPhase::Ended, onA + Vector2(0, 200));
  Touch(1, eng::TouchPhase::Ended, onB + Vector2(0, 40));
  Frame();
  const Vector2 now = OnScreen(At(a));
  Touch(0, eng::TouchPhase::Began, now);
  Frame();
  EXPECT_EQ(line->positionCount(), 2);
  Touch(0, eng::TouchPhase::Ended, now);
  Frame();
  Frame();
  EXPECT_EQ(line->positionCount(), 0) << "no spring is left drawn after the release";
}

}  // namespace
}  // namespace Kel
