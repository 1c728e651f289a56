// Pouring the soap: the colours it gives, how the cup tilts and falls back, when the stream
// runs, what the progress bar is told, and how the step hands the view back and ends.
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "paint/toys/ColorMgr.h"
#include "paint/toys/ToyColorInfo.h"
#include "pkg/softbody/FluidRenderer.h"
#include "pkg/softbody/ParticleEmitter.h"
#include "pkg/softbody/ParticleRenderer.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SolverFixedUpdater.h"
#include "steps/squishy/StepPourSoap.h"
#include "tests/steps/squishy/SquishyStepFixture.h"

namespace squishy_test {
namespace {

using eng::Color;
using eng::TouchPhase;

// Follows one pour from the first press to the end of the step, by reading the pivot's angle, the
// emitter's speed, the published progress and the material colours. SetUp builds the scene with
// the fluid view off and grey materials, Begin starts the step in a flowchart, and the finger
// helpers then move it on frame by frame. Holding tilts the pivot, an angle past 90 degrees starts
// the stream, and only streaming time counts towards the progress. Tests change the step's
// settings or the colour list before Begin.
const Color kPink(1, 0.4f, 0.6f, 1), kBlue(0.3f, 0.6f, 1, 1), kGrey(0.5f, 0.5f, 0.5f, 1), kEyes(0.1f, 0.1f, 0.1f, 1);

// Holds the scene the step works on: the two cameras, the solver with the pivot and emitter below
// it, the cup, and the model that gets the colours.
class PourSoapTest : public SquishyStepTest {
 protected:
  void SetUp() override {
    colors = eng::GameObject::Create("ColorMgr")->AddComponent<Kel::ColorMgr>();
    colors->m_lstColors1 = {kPink, kBlue};
    mainCamera = eng::GameObject::Create("Main Camera");
    mainCamera->SetTag("MainCamera");
    mainCamera->AddComponent<eng::Camera>();
    fluidCamera = eng::GameObject::Create("FluidCamera");
    fluidCamera->AddComponent<eng::Camera>();
    fluidRenderer = fluidCamera->AddComponent<pkg::softbody::FluidRenderer>();
    // The fluid renderer and its camera object both start switched off, so the tests can see that
    // the step turns on both and later turns off both.
    fluidRenderer->SetEnabled(false);
    fluidCamera->SetActive(false);

    eng::GameObject* solver = eng::GameObject::Create("Solver");
    solver->AddComponent<pkg::softbody::ParticleSolver>();
    solver->AddComponent<pkg::softbody::SolverFixedUpdater>();
    pivot = eng::GameObject::Create("CupPivot");
    pivot->transform()->SetParent(solver->transform(), false);
    // The second material is there to stay grey; it shows that only the cup's first one is
    // coloured.
    cup = MaterialsOn(eng::GameObject::Create("Cup"), 2);
    eng::GameObject* emitterObject = eng::GameObject::Create("Emitter");
    emitterObject->transform()->SetParent(pivot->transform(), false);
    emitter = emitterObject->AddComponent<pkg::softbody::ParticleEmitter>();
    particles = emitterObject->AddComponent<pkg::softbody::ParticleRenderer>();
    fluidRenderer->AddParticleRenderer(particles);

    model = MaterialsOn(eng::GameObject::Create("toy_001(Clone)"), 2);
    auto* info = model->AddComponent<Kel::ToyColorInfo>();
    // The preset covers slot 1 only. At the end slot 1 therefore changes from the soap colour to
    // kEyes, while slot 0 keeps the soap colour.
    info->MatColors.resize(1);
    info->MatColors[0].matIndex = 1;
    info->MatColors[0].matColor = kEyes;
    Frame(0.125);  // the colour sets start

    step = std::make_shared<Kel::StepPourSoap>();
    step->FluidCamera = fluidCamera;
    step->goRotate = pivot;
    step->goCup = cup;
    step->fluidEmitter = emitter;
    // At 100 degrees a second a frame of 0.125 s tilts the cup by 12.5 degrees, so the eighth held
    // frame, at 100 degrees, is the first past 90. With timeAll = 1 each streaming frame then adds
    // 0.125 to the progress.
    step->rotateSpeed = 100;
    step->rotateMax = 120;
    step->timeAll = 1;
  }
  // Gives the object `count` separate grey materials, so a change to one slot cannot show up in
  // another. The renderer takes raw pointers, and `materials` keeps them alive.
  eng::GameObject* MaterialsOn(eng::GameObject* go, int count) {
    std::vector<eng::Material*> list;
    for (int i = 0; i < count; ++i) {
      materials.push_back(std::make_shared<eng::Material>(eng::Shader::Find("Standard")));
      materials.back()->SetColor("_Color", kGrey);
      list.push_back(materials.back().get());
    }
    go->AddComponent<eng::MeshRenderer>()->SetSharedMaterials(list);
    return go;
  }
  // Reads through the renderer, not through the `materials` list, so it sees the colour of
  // whatever material the renderer holds at that moment. The slot must exist, as the index is not
  // checked.
  static Color ColorOf(eng::GameObject* go, int slot) {
    return go->GetComponent<eng::MeshRenderer>()->materials()[size_t(slot)]->GetColor("_Color");
  }
  // Settings must be in place before this call, because the frame it runs already begins the step.
  void Begin() {
    Method(step, {ObjectParameter("GoModel", model)});
    Frame(0.125);
    ASSERT_TRUE(step->IsBegan());
  }
  // The angle stays between 0 and 120 in these tests, so the reading does not wrap at 360.
  float Tilt() const { return pivot->transform()->localEulerAngles().z; }

  Kel::ColorMgr* colors = nullptr;
  eng::GameObject* mainCamera = nullptr;
  eng::GameObject* fluidCamera = nullptr;
  pkg::softbody::FluidRenderer* fluidRenderer = nullptr;
  eng::GameObject* pivot = nullptr;
  eng::GameObject* cup = nullptr;
  pkg::softbody::ParticleEmitter* emitter = nullptr;
  pkg::softbody::ParticleRenderer* particles = nullptr;
  eng::GameObject* model = nullptr;
  std::vector<std::shared_ptr<eng::Material>> materials;
  std::shared_ptr<Kel::StepPourSoap> step;
};

// One frame after the start, without a touch, the view and the colours are already switched, but
// the emitter still stands at 0.
TEST_F(PourSoapTest, TheFirstSoapColourGoesToCupStreamAndModelAndTheFluidCameraTakesTheView) {
  Begin();
  EXPECT_FALSE(mainCamera->activeSelf());
  EXPECT_TRUE(fluidCamera->activeSelf());
  EXPECT_TRUE(fluidRenderer->enabled());
  EXPECT_EQ(ColorOf(cup, 0), kPink);
  EXPECT_EQ(ColorOf(cup, 1), kGrey) << "only the cup's first material is the soap";
  EXPECT_EQ(particles->particleColor(), kPink);
  EXPECT_EQ(ColorOf(model, 0), kPink);
  EXPECT_EQ(ColorOf(model, 1), kPink);
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(emitter->speed(), 0);
}

TEST_F(PourSoapTest, TheCupTiltsWhileHeldPoursPastNinetyAndFallsBackWhenLetGo) {
  Begin();
  Finger(TouchPhase::Began, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 12.5f);
  // The press counted as the first frame, so this makes seven: 7 x 12.5 = 87.5.
  Hold(6, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 87.5f);
  EXPECT_EQ(emitter->speed(), 0) << "not past 90 degrees";
  EXPECT_TRUE(progress.empty());
  Hold(1, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 100);
  EXPECT_EQ(emitter->speed(), 1);
  EXPECT_TRUE(Playing("water"));
  EXPECT_EQ(progress, std::vector<float>{0.125f}) << "published while the stream runs";
  // The first of these frames gives 112.5; the second would give 125 and is cut to 120. The stream
  // runs on at the limit, so both publish a value.
  Hold(2, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 120) << "held at rotateMax";
  EXPECT_EQ(progress.size(), 3u);

  Finger(TouchPhase::Ended, 0.125);
  EXPECT_EQ(emitter->speed(), 0) << "letting go stops the stream at once";
  EXPECT_FALSE(Playing("water"));
  // 200 degrees a second over 0.125 s is 25, and 120 - 25 = 95. The frame of the release already
  // falls.
  EXPECT_FLOAT_EQ(Tilt(), 95) << "falling back at twice the tilt speed";
  Hold(3, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 20);
  // 20 - 25 would be -5, so this frame shows the lower limit at 0.
  Hold(1, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 0) << "never below where it rested";
  EXPECT_EQ(progress.size(), 3u);

  // The poured time stays: pressing again goes on from 0.375 s.
  Finger(TouchPhase::Began, 0.125);
  // The press and seven frames tilt from 0 to 100 again. Only the last of them is past 90, so
  // exactly one more step of 0.125 is added to 0.375.
  Hold(7, 0.125);
  EXPECT_EQ(progress.back(), 0.5f);
  EXPECT_FALSE(step->IsCompleted());
}

// With 0.3 s the three streaming frames give about 0.42, 0.83 and 1.25, and the frame that crosses
// the end publishes a closing 1 as well. That makes four values from three frames.
TEST_F(PourSoapTest, APourThatCrossesItsTimePublishesItsLastValueThenOneAndEndsAFifthOfASecondLater) {
  step->timeAll = 0.3f;
  Begin();
  Finger(TouchPhase::Began, 0.125);
  Hold(6, 0.125);  // 87.5 degrees
  Hold(2, 0.125);  // 0.125 and 0.25 s poured
  EXPECT_TRUE(fluidCamera->activeSelf());
  Hold(1, 0.125);  // 0.375 s: past the time
  ASSERT_EQ(progress.size(), 4u);
  EXPECT_FLOAT_EQ(progress[2], 1.25f) << "the last value may pass 1";
  EXPECT_EQ(progress[3], 1);
  EXPECT_EQ(emitter->speed(), 0);
  EXPECT_FALSE(Playing("water"));
  EXPECT_FALSE(fluidCamera->activeSelf()) << "the view goes back when the pour ends";
  EXPECT_FALSE(fluidRenderer->enabled());
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_EQ(ColorOf(model, 1), kPink) << "presets come with the end";

  // Until the end, a new press lets the cup fall back rather than tilt.
  Finger(TouchPhase::Ended, 1.0 / 32);
  Finger(TouchPhase::Began, 1.0 / 32);
  // The cup had reached 120 when the pour ended. The new press would hold it there if it still
  // tilted, so a smaller angle shows that it falls.
  EXPECT_LT(Tilt(), 120);
  EXPECT_EQ(emitter->speed(), 0);
  // 0.1 s of real time after the pour, not game time.
  eng::Time::SetTimeScale(0.25f);
  Hold(1, 1.0 / 32);
  EXPECT_FALSE(step->IsCompleted());
  Hold(1, 1.0 / 32);
  EXPECT_TRUE(step->IsCompleted());
  eng::Time::SetTimeScale(1);
  EXPECT_EQ(progress.back(), -1) << "the bar hides at the end";
  EXPECT_EQ(ColorOf(model, 0), kPink);
  EXPECT_EQ(ColorOf(model, 1), kEyes) << "the model's preset part colours";
  EXPECT_FALSE(HintShown());
}

// A limit of 80 stops the cup short of the 90 degrees the stream needs. Five seconds of holding
// therefore publish nothing, and WhyCannotFinish names the same cause beforehand.
TEST_F(PourSoapTest, WithTheDefaultMaximumTheCupNeverPours) {
  step->rotateMax = 80;
  Begin();
  Finger(TouchPhase::Began, 0.125);
  Hold(40, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 80);
  EXPECT_EQ(emitter->speed(), 0);
  EXPECT_TRUE(progress.empty());
  EXPECT_NE(step->WhyCannotFinish().find("never passes 90 degrees"), std::string::npos);
}

// Eleven frames would otherwise bring the cup to its limit of 120 and start the stream, so an
// angle of 0 shows that the press was ignored.
TEST_F(PourSoapTest, APressOnTheInterfaceDoesNotTilt) {
  Kel::GameInputManager::SetUIHitTest([](int) { return true; });
  Begin();
  Finger(TouchPhase::Began, 0.125);
  Hold(10, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 0);
  EXPECT_EQ(emitter->speed(), 0);
}

TEST_F(PourSoapTest, AFinishTapInMidPourHandsTheViewBackAndEndsWithTheSoundOff) {
  Begin();
  Finger(TouchPhase::Began, 0.125);
  // Nine frames with the press: the last two are past 90 degrees, so 0.25 s of the 1 s is poured
  // when the tap comes.
  Hold(8, 0.125);
  ASSERT_TRUE(Playing("water"));
  Kel::CrossCtxEvtManager::PubEvt("finishClicked", std::any());
  // No frame has run since the event, so the view must change hands inside the publishing call.
  // The step itself is complete after the next frame.
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_FALSE(fluidCamera->activeSelf());
  Hold(1, 0.125);
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_EQ(emitter->speed(), 0);
  EXPECT_FALSE(Playing("water")) << "the stream's loop must not outlive the step";
  EXPECT_EQ(ColorOf(model, 1), kEyes);
}

// The list is emptied before Begin, so the step finds no first colour. It then leaves the
// materials grey, does not show the hint and ignores the finger.
TEST_F(PourSoapTest, WithoutSoapColoursNothingIsColouredAndTheCupStaysPut) {
  colors->m_lstColors1.clear();
  Begin();
  EXPECT_EQ(ColorOf(cup, 0), kGrey);
  EXPECT_EQ(ColorOf(model, 0), kGrey);
  EXPECT_FALSE(HintShown());
  Finger(TouchPhase::Began, 0.125);
  Hold(10, 0.125);
  EXPECT_FLOAT_EQ(Tilt(), 0);
}

TEST_F(PourSoapTest, SettingsThatKeepARoundFromPouringAreReportedForTheBuilder) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float speed, max, time;
    const char* why;
  };
  // Each case spoils one value of a set that otherwise works. A rotateMax of exactly 90 is among
  // them, because the cup has to go past 90 to pour; 90.5 below is enough.
  for (const Case& c : {Case{0, 120, 1, "rotateSpeed"}, Case{-5, 120, 1, "rotateSpeed"}, Case{100, 90, 1, "rotateMax"},
                        Case{100, 120, 0, "timeAll"}, Case{100, 120, nan, "timeAll"}, Case{100, nan, 1, "rotateMax"}}) {
    step->rotateSpeed = c.speed;
    step->rotateMax = c.max;
    step->timeAll = c.time;
    EXPECT_NE(step->WhyCannotFinish().find(c.why), std::string::npos) << c.why;
  }
  step->rotateSpeed = 100;
  step->rotateMax = 90.5f;
  step->timeAll = 3;
  EXPECT_EQ(step->WhyCannotFinish(), "");
}

}  // namespace
}  // namespace squishy_test
