// The small squeezing steps on the game scene: the three denting steps (a model with its
// own deformer, the tape toy merged from its parts, the groove box's key) and the hand
// that picks the thrown toy up.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "paint/toys/CombineMeshCtrl.h"
#include "paint/toys/FallToyCtrl.h"
#include "stepflow/deform/MeshDeformer.h"
#include "steps/ravage/GrooveRavageStep.h"
#include "steps/ravage/PickUpToyStep.h"
#include "steps/ravage/StepMeshDefomer.h"
#include "steps/ravage/TapeRavageStep.h"
#include "tests/steps/MakingStepTest.h"
#include "toolkit/anim/AniWrapper.h"
#include "ui/tutorial/GameTutorialMgr.h"

namespace making_test {
namespace {

// A flat grid of n × n cells, 1 × 1, facing the camera (-z), centred on its object.
std::shared_ptr<eng::Mesh> Grid(int n = 8) {
  // Has (n + 1) × (n + 1) vertices, since neighbouring cells share their corners: 81 for the
  // default 8 and 25 for n = 4. A dent needs these inner vertices; a bare quad would have only its
  // corners to move.
  auto mesh = std::make_shared<eng::Mesh>();
  std::vector<eng::Vector3> v;
  std::vector<eng::Vector2> uv;
  std::vector<int> t;
  for (int y = 0; y <= n; ++y)
    for (int x = 0; x <= n; ++x) {
      v.push_back({float(x) / n - 0.5f, float(y) / n - 0.5f, 0});
      uv.push_back({float(x) / n, float(y) / n});
    }
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // a is the cell's lower left corner and b the one above it, a row of n + 1 further on: with
      // n = 8, cell (1, 0) has a = 1 and b = 10. The order a, b, b + 1 runs clockwise seen from
      // -z, which makes that the front side; reversing it would turn the grid away from the
      // camera.
      const int a = y * (n + 1) + x, b = a + n + 1;
      t.insert(t.end(), {a, b, b + 1, b + 1, a + 1, a});
    }
  mesh->SetVertices(v);
  mesh->SetUV(uv);
  mesh->SetTriangles(t);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// Gives the denting tests their toys and records the "showRavageTip" events. A test begins a step
// through Chart, taps in world space, lets frames pass and then measures the toy with Dent.
class RavageStepsTest : public MakingStepTest {
 protected:
  void SetUp() override {
    MakingStepTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so this one has to stop
    // by itself before it uses the scene.
    if (HasFatalFailure()) return;
    material = std::make_shared<eng::Material>(eng::Shader::Find("Standard"));
    Kel::CrossCtxEvtManager::AddEvtListener("showRavageTip", tips);
  }
  void TearDown() override {
    // The callback captures this fixture, so it leaves the bus before the fixture is destroyed. It
    // is the same member object that was added.
    Kel::CrossCtxEvtManager::RemoveEvtListener("showRavageTip", tips);
    MakingStepTest::TearDown();
  }

  // A grid toy in front of the camera on the layer, with a collider.
  eng::GameObject* Toy(const char* name, int layer, bool withDeformer) {
    // The filter and the collider get bare pointers to the mesh, and the vector keeps it alive for
    // them.
    meshes.push_back(Grid());
    eng::GameObject* go = eng::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(Centre());
    go->AddComponent<eng::MeshFilter>()->SetSharedMesh(meshes.back().get());
    go->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material.get());
    go->AddComponent<eng::MeshCollider>()->SetSharedMesh(meshes.back().get());
    // Added switched off, so that a test can see the step switch it on.
    if (withDeformer) go->AddComponent<Kel::MeshDeformer>()->SetEnabled(false);
    return go;
  }
  eng::Vector3 Centre() const { return level->DiyPrefabPos->position() + eng::Vector3(0, 1, 0); }
  // How far the toy's vertices are from where they started, at most.
  static float Dent(eng::GameObject* toy) {
    // The toy must already have a deformer. The result is measured against the deformer's current
    // rest shape, so it falls back to 0 once a step takes the dented shape as the new rest.
    const Kel::MeshDeformer* d = toy->GetComponent<Kel::MeshDeformer>();
    float most = 0;
    for (size_t i = 0; i < d->originalVertices.size(); ++i)
      most = std::max(most, (d->displacedVertices[i] - d->originalVertices[i]).magnitude());
    return most;
  }
  bool ClickHintShown() const {
    // The hint may not have been made yet; a missing item or object counts as not shown.
    auto item = Kel::GameTutorialMgr::Instance()->GetTutorial("click");
    return item && item->gameObject && item->gameObject->activeSelf();
  }
  size_t Vibrations() const { return engine->platform().vibrations().size(); }

  std::shared_ptr<eng::Material> material;
  std::vector<std::shared_ptr<eng::Mesh>> meshes;
  std::vector<bool> tipShown;
  // Keeps the events in order, so {true, false} means shown once and then hidden once. A payload
  // that is not a bool would make any_cast throw.
  Kel::ObjEvtCallback tips{[this](const std::any& p) { tipShown.push_back(std::any_cast<bool>(p)); }};
};

TEST_F(RavageStepsTest, AModelWithItsOwnDeformerIsDentedByTapsAndSettlesAtTheEnd) {
  eng::GameObject* model = Toy("Model", kPlayerLayer, true);
  auto step = std::make_shared<Kel::StepMeshDefomer>();
  Chart(step, {Object("GoModel", model)})->Begin();
  Frame();
  auto* deformer = model->GetComponent<Kel::MeshDeformer>();
  EXPECT_TRUE(deformer->enabled());
  EXPECT_EQ(tipShown, std::vector<bool>{true});
  EXPECT_TRUE(ClickHintShown());
  EXPECT_FALSE(FinishShown()) << "not before the first dent";

  // The grid reaches 0.5 to either side of its centre, so a tap 2 units away misses it clearly.
  TapWorld(Centre() + eng::Vector3(2, 0, 0));
  Frame();
  EXPECT_EQ(Dent(model), 0) << "a tap beside the toy neither dents";
  EXPECT_FALSE(AskedForSound("momo")) << "nor sounds";
  EXPECT_FALSE(FinishShown());

  // Taken after the tap that missed, so the single vibration counted below belongs to the tap on
  // the toy.
  const size_t before = Vibrations();
  TapWorld(Centre());
  FramesFor(0.1);
  EXPECT_GT(Dent(model), 1e-3f);
  EXPECT_TRUE(AskedForSound("momo"));
  EXPECT_EQ(Vibrations(), before + 1) << "a selection haptic";
  EXPECT_TRUE(FinishShown());

  TapFinish();
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_EQ(tipShown, (std::vector<bool>{true, false}));
  EXPECT_FALSE(ClickHintShown());
  EXPECT_FALSE(FinishShown());
  EXPECT_FALSE(deformer->enabled());
  EXPECT_EQ(deformer->originalVertices, deformer->displacedVertices) << "the shape reached is its rest now";
}

TEST_F(RavageStepsTest, TheTapeToyIsMergedGivenAColliderAndDentedUntilTheFinish) {
  eng::GameObject* tape = eng::GameObject::Create("tapeToyPos");
  tape->SetLayer(kDrawPaintLayer);
  tape->transform()->SetPosition(Centre());
  // Each part is 0.6 wide after scaling and stands 0.3 to one side, so together they cover -0.6 to
  // 0.6 and meet at 0. The later tap at 0.4 lands on the right one.
  for (float x : {-0.3f, 0.3f}) {
    meshes.push_back(Grid(4));
    eng::GameObject* part = eng::GameObject::Create("part");
    part->transform()->SetParent(tape->transform(), false);
    part->transform()->SetLocalPosition({x, 0, 0});
    part->transform()->SetLocalScale({0.6f, 1, 1});
    part->AddComponent<eng::MeshFilter>()->SetSharedMesh(meshes.back().get());
    part->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material.get());
  }
  auto step = std::make_shared<Kel::TapeRavageStep>();
  EXPECT_EQ(step->Force, 15);
  Chart(step, {Object("tapeToyPos", tape)})->Begin();
  Frame();
  auto* merged = tape->GetComponent<Kel::CombineMeshCtrl>();
  ASSERT_NE(merged, nullptr);
  ASSERT_NE(merged->combinedMesh(), nullptr);
  // Two grids of 4 × 4 cells have 25 vertices each; merging keeps both sets, even along the edge
  // where they meet.
  EXPECT_EQ(merged->combinedMesh()->vertexCount(), 50);
  auto* collider = tape->GetComponent<eng::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  // The collider has to use the merged mesh itself, so that taps are tested against the whole toy
  // and not one part.
  EXPECT_EQ(collider->sharedMesh(), merged->combinedMesh());
  auto* deformer = tape->GetComponent<Kel::MeshDeformer>();
  ASSERT_NE(deformer, nullptr);
  EXPECT_FALSE(deformer->recalculateNormals);
  EXPECT_TRUE(FinishShown()) << "shown at once";
  EXPECT_TRUE(ClickHintShown());

  TapWorld(Centre() + eng::Vector3(0.4f, 0, 0));
  EXPECT_FALSE(ClickHintShown()) << "a press hides the hint";
  FramesFor(0.1);
  EXPECT_GT(Dent(tape), 1e-3f);
  // The hint is back within 5.6 seconds of the press; the 0.1 seconds above count towards that
  // time.
  FramesFor(5.5);
  EXPECT_TRUE(ClickHintShown()) << "and it comes back after a while without one";

  TapFinish();
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_EQ(tipShown, (std::vector<bool>{true, false}));
  EXPECT_FALSE(ClickHintShown());
}

TEST_F(RavageStepsTest, TheGrooveBoxKeyGetsADeformerAndTapsOnItsLayerDentIt) {
  // Made without a deformer, so the one found after Begin was added by the step.
  eng::GameObject* key = Toy("Key", kKeyLayer, false);
  eng::GameObject* other = Toy("Other", kPlayerLayer, false);
  // Covers 1 to 2 to the right of the centre, clear of the key, which ends at 0.5. It has a
  // collider of its own, so the tap on it does hit something and only the layer keeps the key from
  // being dented.
  other->transform()->SetPosition(Centre() + eng::Vector3(1.5f, 0, 0));
  auto step = std::make_shared<Kel::GrooveRavageStep>();
  Chart(step, {Object("Key", key)})->Begin();
  Frame();
  auto* deformer = key->GetComponent<Kel::MeshDeformer>();
  ASSERT_NE(deformer, nullptr);
  EXPECT_FALSE(deformer->recalculateNormals);
  EXPECT_TRUE(FinishShown());
  TapWorld(other->transform()->position());
  FramesFor(0.1);
  EXPECT_EQ(Dent(key), 0) << "another layer";
  TapWorld(Centre());
  FramesFor(0.1);
  EXPECT_GT(Dent(key), 1e-3f);
  TapFinish();
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_EQ(tipShown, (std::vector<bool>{true, false}));
}

// Builds the hand, its take points, its animation and the toy in code, so the times and heights in
// the tests follow from the numbers given here.
class PickUpToyStepTest : public MakingStepTest {
 protected:
  void SetUp() override {
    MakingStepTest::SetUp();
    if (HasFatalFailure()) return;
    pickHand = eng::GameObject::Create("PickHand");
    hand = eng::GameObject::Create("hand_003");
    hand->transform()->SetParent(pickHand->transform(), false);
    // Hidden at first, so that the step itself has to show it.
    hand->SetActive(false);
    ctrl = hand->AddComponent<Kel::FallToyCtrl>();
    // The points stand at x = 0, 1 and 2, all at height 1, so a toy carried on the wrong one would
    // be a whole unit off.
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* point = eng::GameObject::Create("take" + std::to_string(i));
      point->transform()->SetParent(hand->transform(), false);
      point->transform()->SetLocalPosition({float(i), 1, 0});
      ctrl->TakePoints.emplace_back(point->transform());
    }
    clip = std::make_shared<eng::AnimationClip>();
    clip->SetName("take");
    // The hand rises from 0 to 2 in 0.6 seconds, which carries a take point from height 1 to 3.
    clip->SetCurve("", "Transform", "localPosition.y", eng::AnimationCurve::Linear(0, 0, 0.6f, 2));
    eng::AnimationEvent grip;
    // The grip comes at 0.2 seconds, a third of the way up. The event calls by name, so
    // functionName must match the method that answers it on the hand.
    grip.time = 0.2f;
    grip.functionName = "ThrowToy";
    clip->AddEvent(grip);
    controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("idle", nullptr);
    controller->AddState("take", clip.get());
    hand->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller.get());
    hand->AddComponent<Kel::AniWrapper>();
    toy = eng::GameObject::Create("Softbody");
    toy->transform()->SetPosition({5, 0, 5});
  }
  // Begins the step and runs one frame, so the hand is already playing when the test gets the step
  // back. The toy's model number is the only thing that varies.
  std::shared_ptr<Kel::PickUpToyStep> Start(int toyType) {
    auto step = std::make_shared<Kel::PickUpToyStep>();
    Chart(step, {Object("SoftBody", toy), Object("PickHand", pickHand), Integer("ToyType", toyType)})->Begin();
    Frame();
    return step;
  }

  eng::GameObject* pickHand = nullptr;
  eng::GameObject* hand = nullptr;
  Kel::FallToyCtrl* ctrl = nullptr;
  std::shared_ptr<eng::AnimationClip> clip;
  std::shared_ptr<eng::AnimatorController> controller;
  eng::GameObject* toy = nullptr;
};

TEST_F(PickUpToyStepTest, TheToyRidesOnItsModelsTakePointFromTheGripUntilTheStepEnds) {
  auto step = Start(5);  // beyond the three take points: the last one
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(toy->transform()->position(), eng::Vector3(5, 0, 5)) << "not before the grip";
  // Passes the grip at 0.2 seconds but not the end of the clip at 0.6.
  FramesFor(0.3);
  ASSERT_TRUE(step->following());
  eng::Transform* third = ctrl->TakePoints[2].get();
  EXPECT_EQ(step->takePoint(), third);
  FramesFor(0.1);
  // The flowchart runs before the animators: the toy is where the point was a frame ago.
  EXPECT_LT((toy->transform()->position() - third->position()).magnitude(), 0.06f) << "carried as the hand rises";
  // About 0.4 seconds in, the point is near 1 + 2 × 0.4 / 0.6 = 2.3, well above 1.5. It rises
  // about 3.3 units a second, so the tolerance of 0.06 above leaves room for a lag of some 0.018
  // seconds.
  EXPECT_GT(toy->transform()->position().y, 1.5f);
  FramesFor(0.3);  // the animation completes at 0.6 s
  // About 0.7 seconds have passed and the clip is over, yet the step still holds the toy; it ends
  // only after a short wait, which is over by the check at about 0.95.
  EXPECT_FALSE(step->IsCompleted());
  FramesFor(0.25);
  EXPECT_TRUE(step->IsCompleted());
  EXPECT_FALSE(step->following());
  const eng::Vector3 left = toy->transform()->position();
  // Moves the hand far away after the end: a toy still following would jump with it in the next
  // frame.
  hand->transform()->SetPosition({0, 9, 0});
  Frame();
  EXPECT_EQ(toy->transform()->position(), left) << "let go at the end";
}

TEST_F(PickUpToyStepTest, ToyModelZeroHasNoTakePointAndIsRefused) {
  auto step = Start(0);
  EXPECT_TRUE(console.Contains("PickUpToyStep: the toy model 0 has no take point"));
  // Runs beyond the grip at 0.2 seconds, so the event has fired and the toy was still not taken.
  FramesFor(0.4);
  EXPECT_FALSE(step->following());
  EXPECT_EQ(toy->transform()->position(), eng::Vector3(5, 0, 5));
  FramesFor(0.5);
  EXPECT_TRUE(step->IsCompleted()) << "the hand still plays and the step still ends";
}

}  // namespace
}  // namespace making_test
