// Tearing the wrapper off: the two paper controls follow the time the finger has been held,
// never roll back, reach the end in the frame that passes it, and the sound and the hint
// come and go with the touch and the step.
#include <cmath>
#include <limits>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "steps/squishy/StepPaperOut.h"
#include "tests/steps/squishy/SquishyStepFixture.h"
#include "toolkit/paper/PaperScrollControl.h"

namespace squishy_test {
namespace {

using eng::TouchPhase;

// Drives a tearing step through a flowchart frame by frame and reads the result from the two
// scroll controls, the sound, the hint and the step's own state. SetUp builds the wrapper and both
// controls before Begin hands the wrapper over as the flowchart parameter "GoOut", so a test that
// changes the step or the wrapper does it before Begin. Time moves in frames of 0.125 s, which
// binary floats hold exactly, so the progress values can be worked out by counting frames with the
// finger down.
class PaperOutTest : public SquishyStepTest {
 protected:
  void SetUp() override {
    // A wrapper of two flat halves, 2 units long each, lying in the ground plane.
    wrapper = eng::GameObject::Create("die_001(Clone)");
    for (int i = 0; i < 2; ++i) {
      auto mesh = std::make_shared<eng::Mesh>();
      std::vector<eng::Vector3> v;
      std::vector<int> t;
      // Nine columns of two vertices, at x = 0, 0.25 up to 2 and z = 0 and 1, so column x owns
      // indices 2x and 2x + 1. The strip needs inner columns, because a single quad would have no
      // vertices between its ends to bend.
      for (int x = 0; x <= 8; ++x) v.insert(v.end(), {eng::Vector3(x * 0.25f, 0, 0), eng::Vector3(x * 0.25f, 0, 1)});
      // Each of the 8 cells between columns becomes two triangles; cell 0 gives 0, 1, 2 and 1, 3,
      // 2.
      for (int x = 0; x < 8; ++x) t.insert(t.end(), {2 * x, 2 * x + 1, 2 * x + 2, 2 * x + 1, 2 * x + 3, 2 * x + 2});
      mesh->SetVertices(v);
      mesh->SetTriangles(t, 0);
      // The filter below gets only a raw pointer, so this list keeps the mesh alive for the whole
      // test.
      meshes.push_back(mesh);
      eng::GameObject* half = eng::GameObject::Create(i == 0 ? "Left" : "Right");
      half->transform()->SetParent(wrapper->transform(), false);
      half->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
    }
    other = eng::GameObject::Create("Other")->AddComponent<eng::MeshFilter>();
    other->SetSharedMesh(meshes[0].get());
    for (int i = 0; i < 2; ++i) {
      papers[i] = eng::GameObject::Create("Paper")->AddComponent<Kel::PaperScrollControl>();
      papers[i]->lineFrom = 0;
      papers[i]->lineTo = 2;
      // The step has to replace this entry, not add to it: the first test expects exactly one mesh
      // in each control after the begin.
      papers[i]->AddMesh(other);  // left from an earlier use
    }
    step = std::make_shared<Kel::StepPaperOut>();
    // With a whole time of 1 s, each held frame of 0.125 s adds 0.125 to the progress.
    step->timerPaper = 1;
    step->paper1 = papers[0];
    step->paper2 = papers[1];
  }
  // The flowchart begins in the frame after it is built, so one frame runs before the check. The
  // wrapper pointer is read here, which lets a test put another object in its place first.
  void Begin() {
    flowchart = Method(step, {ObjectParameter("GoOut", wrapper)});
    Frame(0.125);
    ASSERT_TRUE(step->IsBegan());
  }
  // How far the first half's far end has been lifted off the ground.
  float Lifted(int half) const {
    // Vertex 0 lies at x = 0, z = 0 and started with y = 0, so a height other than zero can only
    // come from the rolling.
    return wrapper->transform()->GetChild(half)->GetComponent<eng::MeshFilter>()->mesh()->vertices()[0].y;
  }

  eng::GameObject* wrapper = nullptr;
  std::vector<std::shared_ptr<eng::Mesh>> meshes;
  eng::MeshFilter* other = nullptr;
  Kel::PaperScrollControl* papers[2] = {};
  std::shared_ptr<Kel::StepPaperOut> step;
  Kel::StepFlowchart* flowchart = nullptr;
};

// Counts held frames against a time of 1 s: the press, one still frame and two moving ones give
// 0.5, the pause adds nothing, and the second press with three more frames brings the sum to 1.
TEST_F(PaperOutTest, TheHalvesFollowTheHeldTimeAndNeverRollBack) {
  Begin();
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(papers[i]->scrollMeshs.size(), 1u) << "only this wrapper's half";
    EXPECT_EQ(papers[i]->scrollMeshs[0].filter.get(), wrapper->transform()->GetChild(i)->GetComponent<eng::MeshFilter>());
  }
  EXPECT_TRUE(HintShown());

  Finger(TouchPhase::Began, 0.125);
  EXPECT_TRUE(Playing("break"));
  EXPECT_FLOAT_EQ(papers[0]->GetProgress(), 0.125f) << "the press is held for its frame";
  Hold(1, 0.125);
  EXPECT_FLOAT_EQ(papers[0]->GetProgress(), 0.25f) << "a still finger tears too";
  Drag(2, 0.125);
  for (auto* paper : papers) EXPECT_FLOAT_EQ(paper->GetProgress(), 0.5f);
  Finger(TouchPhase::Ended, 0.125);
  EXPECT_FALSE(Playing("break"));
  // The finger is already up here, so these are four idle frames in which a control that rolled
  // back would show it.
  Hold(4, 0.125);
  for (auto* paper : papers) EXPECT_FLOAT_EQ(paper->GetProgress(), 0.5f) << "no rolling back";
  // Only the size of the lift matters, as the test does not fix the direction in which the paper
  // rolls.
  EXPECT_GT(std::abs(Lifted(0)), 0.01f) << "the half rolled up";
  EXPECT_GT(std::abs(Lifted(1)), 0.01f);

  Finger(TouchPhase::Began, 0.125);
  Drag(2, 0.125);
  EXPECT_FLOAT_EQ(papers[0]->GetProgress(), 0.875f) << "on from where it stopped";
  EXPECT_FALSE(step->IsCompleted());
  // The eighth counted frame: 0.875 + 0.125 is exactly 1, so reaching the time is enough and it
  // need not be passed.
  Drag(1, 0.125);
  EXPECT_TRUE(step->IsCompleted()) << "ended in the frame that reached the whole time";
  EXPECT_FALSE(Playing("break")) << "the end stops the sound under the finger";
  EXPECT_FALSE(HintShown());
  Frame(0.125);
  for (auto* paper : papers) EXPECT_FLOAT_EQ(paper->GetProgress(), 1);
}

// With 0.3 s no whole number of frames hits the end: two frames give 0.25 s, which is not enough,
// and the third gives 0.375 s.
TEST_F(PaperOutTest, TheLastFrameMayPassTheEndAndTheInterfaceDoesNotStopTheTearing) {
  step->timerPaper = 0.3f;
  Kel::GameInputManager::SetUIHitTest([](int) { return true; });  // every touch lands on the interface
  Begin();
  Finger(TouchPhase::Began, 0.125);
  Drag(1, 0.125);
  EXPECT_FALSE(step->IsCompleted());
  Drag(1, 0.125);  // 0.375 s of 0.3: progress 1.25
  EXPECT_TRUE(step->IsCompleted());
  for (auto* paper : papers) EXPECT_FLOAT_EQ(paper->GetProgress(), 1) << "clamped by the control";
}

// The bare object takes the wrapper's place before Begin passes it on. The press and seven moving
// frames add up to 1 s, so the step ends by time alone, with no half to roll.
TEST_F(PaperOutTest, AWrapperWithoutHalvesIsLoggedAndTheTimeStillEndsTheStep) {
  wrapper = eng::GameObject::Create("bare");
  Begin();
  EXPECT_TRUE(console.Contains("StepPaperOut: the wrapper has no mesh at its child 0"));
  Finger(TouchPhase::Began, 0.125);
  Drag(7, 0.125);
  EXPECT_TRUE(step->IsCompleted());
}

// Asks the step directly, without a flowchart or a frame. NaN and infinity are listed because a
// plain test for "zero or less" is false for both and would let them through.
TEST_F(PaperOutTest, ATearingTimeThatIsNotAboveZeroIsReportedForTheBuilder) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (float time : {0.0f, -1.0f, nan, inf}) {
    step->timerPaper = time;
    EXPECT_NE(step->WhyCannotFinish().find("timerPaper"), std::string::npos) << time;
  }
  step->timerPaper = 2;
  EXPECT_EQ(step->WhyCannotFinish(), "");
}

}  // namespace
}  // namespace squishy_test
