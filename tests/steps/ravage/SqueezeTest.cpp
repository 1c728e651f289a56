// Squeezing a saved squishy toy in the shipped squeeze scene: the scene-state controller
// enters it with the worker's figure as the board of made toys does, the toy is rebuilt in
// its photo, and fingers, taps and the hands work it until the finish tap takes the round
// back to the making room.
#include <algorithm>
#include <cmath>

#include "core/sound/SoundMgr.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "paint/picker/ParticleFingerDragger.h"
#include "paint/picker/ParticleFingerPicker.h"
#include "paint/toys/FallToyCtrl.h"
#include "pkg/softbody/ParticleAttachment.h"
#include "pkg/softbody/ParticleSolver.h"
#include "pkg/softbody/SoftBody.h"
#include "steps/ravage/RavageToyStep.h"
#include "tests/world/level/GameSceneFixture.h"
#include "world/players/Player.h"
#include "world/players/PlayerAttributes.h"
#include "world/players/PlayerMgr.h"
#include "world/saves/SaveMgr.h"

namespace Kel {
namespace {

using eng::Vector3;
using game_scene_test::GameSceneTest;

constexpr int kPhotoId = 100100;

Vector3 Xyz(const eng::Vector4& v) { return {v.x, v.y, v.z}; }

// Volume enclosed by a closed triangle mesh (its own space).
float MeshVolume(const eng::Mesh& mesh) {
  const auto& v = mesh.vertices();
  const std::vector<int> t = mesh.triangles();
  double volume = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    volume += Vector3::Dot(v[size_t(t[i])], Vector3::Cross(v[size_t(t[i + 1])], v[size_t(t[i + 2])]));
  return float(std::fabs(volume) / 6.0);
}

class SqueezeTest : public GameSceneTest {
 protected:
  void SetUp() override {
    shippedRavage = true;
    GameSceneTest::SetUp();
  }

  // The game scene at level 3, a squishy toy of model 1 saved with its photo, chosen for
  // squeezing; the view has come close to it. `softBodyModel` names another soft-body toy
  // for the same figure.
  void EnterSqueeze(const std::string& softBodyModel = "1") {
    LoadGameScene(3);
    photo = std::make_shared<eng::Texture2D>(16, 16, eng::TextureFormat::RGBA32, false);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) photo->SetPixel(x, y, eng::Color(1, 0.6f, 0.75f, 1));
    photo->Apply();
    SaveMgr::Instance().Save(kPhotoId, photo);
    auto record = std::make_shared<PlayerData>();
    record->diyType = EPlayerDIYType::KSquishy;
    record->analyseData = std::to_string(kPhotoId);
    record->prefabName = "1";
    record->playerId = 1001;
    ASSERT_NE(PlayerMgr::Instance(), nullptr);
    figure = PlayerMgr::Instance()->PlayerObject(record);
    ASSERT_NE(figure, nullptr);
    figure->attributes()->playerData = record;
    figure->SetEnabled(false);
    figure->gameObject()->SetActive(false);
    record->prefabName = softBodyModel;
    level->EnterRavagePlayer(figure);
    ASSERT_EQ(level->CurSceneState(), EGameSceneState::KRavage);
    Frames(150, 1.0 / 60);  // the view comes close and the toy settles
    flowchart = level->DiyMethodObject()->GetComponent<StepFlowchart>();
    ASSERT_NE(flowchart, nullptr);
    ASSERT_EQ(flowchart->StepIndex(), 1) << "squeezing";
    step = dynamic_cast<RavageToyStep*>(flowchart->StepContent()->Operations[1].get());
    ASSERT_NE(step, nullptr);
    if (step->m_body) {
      body = step->m_body.get();
      solver = step->m_solver.get();
    }
  }
  void Frames(int count, double dt = 1.0 / 60) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }
  eng::Camera* Eye() const { return eng::Camera::main(); }
  eng::Vector2 OnScreen(const Vector3& world) const {
    const Vector3 p = Eye()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // The particle nearest the camera of those under the screen point of a body point.
  int FrontParticleNear(const Vector3& local) const {
    const Vector3 at = body->transform()->TransformPoint(local);
    const Vector3 eye = Eye()->transform()->position();
    int best = -1;
    float bestD = 1e9f;
    for (int i : body->solverIndices()) {
      const Vector3 p = solver->transform()->TransformPoint(Xyz(solver->positions()[size_t(i)]));
      const float off = (p - at).magnitude();
      const float d = off + 0.2f * (p - eye).magnitude();
      if (off < 0.25f && d < bestD) best = i, bestD = d;
    }
    return best;
  }
  Vector3 World(int particle) const { return solver->transform()->TransformPoint(Xyz(solver->positions()[size_t(particle)])); }
  // Largest distance of a particle from where the rest shape, fitted to the particles,
  // would put it.
  float ShapeError() const {
    const auto& rest = body->blueprint()->restPositions;
    const auto& indices = body->solverIndices();
    Vector3 centre, restCentre;
    for (size_t p = 0; p < indices.size(); ++p) {
      centre += Xyz(solver->positions()[size_t(indices[p])]);
      restCentre += rest[p];
    }
    centre /= float(indices.size());
    restCentre /= float(indices.size());
    float worst = 0;
    for (size_t p = 0; p < indices.size(); ++p) {
      const Vector3 seen = Xyz(solver->positions()[size_t(indices[p])]) - centre;
      worst = std::max(worst, (seen - body->rotation() * (rest[p] - restCentre)).magnitude());
    }
    return worst;
  }
  float Extent(int axis) const {
    float lo = 1e9f, hi = -1e9f;
    for (int i : body->solverIndices()) {
      lo = std::min(lo, solver->positions()[size_t(i)][axis]);
      hi = std::max(hi, solver->positions()[size_t(i)][axis]);
    }
    return hi - lo;
  }
  eng::LoopListViewItem* ActionEntry(int index) const {
    return LevelScreen()->view->m_choose_select_item->GetShownItemByItemIndex(index);
  }
  void ChooseAction(int index) {
    eng::LoopListViewItem* entry = ActionEntry(index);
    ASSERT_NE(entry, nullptr);
    Tap(entry->transform()->Find("img_bg")->GetComponent<eng::Image>());
  }
  std::shared_ptr<eng::Texture2D> photo;
  Player* figure = nullptr;
  StepFlowchart* flowchart = nullptr;
  RavageToyStep* step = nullptr;
  pkg::softbody::SoftBody* body = nullptr;
  pkg::softbody::ParticleSolver* solver = nullptr;
};

TEST_F(SqueezeTest, ASavedSquishyToyIsRebuiltFromItsRecordInItsPhoto) {
  EnterSqueeze();
  EXPECT_TRUE(flowchart->GetBooleanParameter("isSquishy"));
  EXPECT_EQ(flowchart->GetIntegerParameter("ToyType"), 1);
  EXPECT_EQ(flowchart->GetGameObjectParameter("objPlayer"), figure->gameObject());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(step->m_softBody->transform()->parent(), step->m_ravagePos.get());
  EXPECT_TRUE(body->isLoaded());
  EXPECT_GT(body->solverIndices().size(), 300u);
  const std::vector<eng::Material*> materials = body->GetComponent<eng::MeshRenderer>()->materials();
  ASSERT_FALSE(materials.empty());
  for (eng::Material* m : materials) EXPECT_EQ(m->GetTexture("_MainTex"), photo.get()) << m->name();
  EXPECT_TRUE(step->m_dragger->isActiveAndEnabled()) << "fingers squeeze at once";
  EXPECT_EQ(step->m_pullAttach.size(), 2u);
  EXPECT_FALSE(step->HandGo->activeSelf());
  auto screen = LevelScreen();
  EXPECT_TRUE(Shown(screen->view->m_pl_ravage_tip.get()));
  EXPECT_TRUE(Shown(screen->view->m_pl_select_item.get())) << "the hand actions' list";
  for (int i = 0; i < 4; ++i) EXPECT_NE(ActionEntry(i), nullptr) << i;
  EXPECT_FALSE(Shown(screen->view->m_btn_finish.get())) << "not before the first drag";
}

// A finger pinches the front of the toy and pulls it sideways: the toy stretches towards the
// finger keeping its volume, and within a second of letting go it is back in its shape.
TEST_F(SqueezeTest, APinchStretchesTheToyAndItSpringsBackWithinASecond) {
  EnterSqueeze();
  ASSERT_NE(body, nullptr);
  const float restVolume = MeshVolume(*body->deformedMesh());
  const float restError = ShapeError();
  const int pinched = FrontParticleNear({0.3f, 0.6f, -0.7f});
  ASSERT_GE(pinched, 0);
  const Vector3 before = World(pinched);
  const eng::Vector2 from = OnScreen(before);
  Finger(eng::TouchPhase::Began, from.x, from.y);
  ASSERT_EQ(step->m_picker->PickedParticleDic.at(0).pickedParticleIndex >= 0, true) << "the finger holds the toy";
  float worst = 0;
  for (int i = 1; i <= 30; ++i) {
    Finger(eng::TouchPhase::Moved, from.x + std::min(i, 10) * 14.0f, from.y);
    worst = std::max(worst, std::fabs(MeshVolume(*body->deformedMesh()) / restVolume - 1));
  }
  const int held = step->m_picker->PickedParticleDic.at(0).pickedParticleIndex;
  EXPECT_GT((World(held) - before).x, 0.12f) << "the pinched skin followed the finger";
  const float stretched = ShapeError();
  EXPECT_GT(stretched, restError + 0.08f) << "the toy is pulled out of its shape";
  EXPECT_LT(worst, 0.1f) << "its volume kept within the solver's tolerance";
  EXPECT_TRUE(Shown(LevelScreen()->view->m_btn_finish.get())) << "the finish button from the first drag on";

  Finger(eng::TouchPhase::Ended, lastFinger.x, lastFinger.y);
  Frames(59);  // a second in all
  EXPECT_LT(ShapeError(), restError + 0.2f * (stretched - restError)) << "sprung back within a second";
  EXPECT_TRUE(step->m_dragger->pickArgDic.empty());
}

// The hands: choosing an action shows its hand, raised, coming down; a touch held when it
// arrives starts it (the grab's squelch loops), letting go freezes it; the press squashes
// the toy, which bulges and keeps its volume; the finger action hides the hand again.
TEST_F(SqueezeTest, TheHandsComeDownAndWorkTheToyWhileATouchIsHeld) {
  EnterSqueeze();
  ASSERT_NE(body, nullptr);
  eng::GameObject* hand = step->HandGo.get();
  eng::Animator* animator = hand->GetComponent<eng::Animator>();
  const Vector3 rest = hand->transform()->localPosition();  // where the scene puts the hands
  ChooseAction(2);  // grab
  EXPECT_EQ(step->m_curAniName, "grab");
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_FALSE(step->m_dragger->isActiveAndEnabled()) << "the hand works the toy, not the fingers";
  EXPECT_GT(hand->transform()->localPosition().y, rest.y + 0.8f * RavageToyStep::kHandRaise) << "raised";
  const eng::Vector2 onToy = OnScreen(body->transform()->position());
  Finger(eng::TouchPhase::Began, onToy.x, onToy.y);  // during the descent
  EXPECT_EQ(animator->speed(), 0) << "nothing moves before the hand is down";
  for (int i = 0; i < 45; ++i) Finger(eng::TouchPhase::Stationary, onToy.x, onToy.y);
  EXPECT_NEAR((hand->transform()->localPosition() - rest).magnitude(), 0, 1e-4f) << "down where it rests";
  EXPECT_EQ(animator->speed(), 1) << "the held touch started the action";
  EXPECT_TRUE(AskedForSound(RavageToyStep::GRAB_SOUND));
  Finger(eng::TouchPhase::Ended, onToy.x, onToy.y);
  EXPECT_EQ(animator->speed(), 0) << "frozen";

  const Vector3 handAt = hand->transform()->localPosition();
  ChooseAction(2);
  EXPECT_EQ(hand->transform()->localPosition(), handAt) << "the same action again changes nothing";

  ChooseAction(3);  // press
  Frames(40);
  const float restWidth = Extent(0), restHeight = Extent(1);
  const float restVolume = MeshVolume(*body->deformedMesh());
  float lowest = restHeight, widest = restWidth, worst = 0;
  Finger(eng::TouchPhase::Began, onToy.x, onToy.y);
  for (int i = 0; i < 60; ++i) {
    Finger(eng::TouchPhase::Stationary, onToy.x, onToy.y);
    lowest = std::min(lowest, Extent(1));
    widest = std::max(widest, Extent(0));
    worst = std::max(worst, std::fabs(MeshVolume(*body->deformedMesh()) / restVolume - 1));
  }
  Finger(eng::TouchPhase::Ended, onToy.x, onToy.y);
  EXPECT_LT(lowest, restHeight * 0.85f) << "squashed";
  EXPECT_GT(widest, restWidth * 1.04f) << "bulging";
  EXPECT_LT(worst, 0.12f) << "its volume kept within the solver's tolerance";

  ChooseAction(1);  // pull
  Frames(40);
  Finger(eng::TouchPhase::Began, onToy.x, onToy.y);
  for (int i = 0; i < 20; ++i) Finger(eng::TouchPhase::Stationary, onToy.x, onToy.y);
  for (const auto& pull : step->m_pullAttach) EXPECT_TRUE(pull->isActiveAndEnabled()) << "stretched between the hands";
  Finger(eng::TouchPhase::Ended, onToy.x, onToy.y);

  ChooseAction(0);  // fingers
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(step->m_dragger->isActiveAndEnabled());
  for (const auto& pull : step->m_pullAttach) EXPECT_FALSE(pull->isActiveAndEnabled());
}

// A tap on the toy shoots a ball into it from the tapped side; a ball in flight is not
// taken for the next tap; balls go back to the pool and are used again.
TEST_F(SqueezeTest, ATapShootsAPooledBallIntoTheToy) {
  EnterSqueeze();
  ASSERT_NE(body, nullptr);
  eng::Transform* pool = step->m_colliderPoolTf.get();
  const int pinched = FrontParticleNear({0, 0.5f, -0.7f});
  const eng::Vector2 onToy = OnScreen(World(pinched));
  TapAt(onToy.x, onToy.y);
  ASSERT_EQ(pool->childCount(), 1);
  EXPECT_TRUE(pool->GetChild(0)->gameObject()->activeSelf());
  bool tapSound = false;
  for (int k = 1; k <= 5; ++k) tapSound = tapSound || AskedForSound("qqq_" + std::to_string(k));
  EXPECT_TRUE(tapSound);
  TapAt(onToy.x + 20, onToy.y);
  ASSERT_EQ(pool->childCount(), 2) << "the first ball is still on its way";
  const Vector3 before = World(pinched);
  Frames(8);
  const float dent = (World(pinched) - before).z;
  Frames(22);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(pool->GetChild(i)->gameObject()->activeSelf()) << "back in the pool";
  EXPECT_GT(dent, 0.01f) << "the balls dented the toy";
  TapAt(onToy.x, onToy.y);
  EXPECT_EQ(pool->childCount(), 2) << "a pooled ball flies again";
}

// Hits of the hand always sound; a toy voice now and then, never two within three seconds.
TEST_F(SqueezeTest, HitsSoundEveryTimeAndVoicesRest) {
  EnterSqueeze();
  eng::Engine::Current().random().InitState(7);
  FallToyCtrl* ctrl = step->m_fallToyCtrl.get();
  ASSERT_NE(ctrl, nullptr);
  auto asked = [this](const std::string& clip) {
    int n = 0;
    for (const auto& line : console.lines()) {
      const std::string& t = line.text;
      const bool missing = t.find("声音文件 " + clip + " 未找到") != std::string::npos;
      const bool unplayable = t.find("cannot play") != std::string::npos && t.size() > clip.size() &&
                              t.compare(t.size() - clip.size(), clip.size(), clip) == 0 && t[t.size() - clip.size() - 1] == ' ';
      n += missing || unplayable;
    }
    return n;
  };
  console.Clear();
  for (int i = 0; i < 40; ++i) {
    ctrl->HitToy(2);
    Frame(0.05);
  }
  EXPECT_EQ(asked("damage4") + asked("damage5") + asked("damage6"), 40) << "every hit sounds";
  EXPECT_EQ(asked("pig"), 1) << "one voice in two seconds of hits";
  Frames(60, 0.05);  // three seconds: the voice has rested
  console.Clear();
  for (int i = 0; i < 40; ++i) {
    ctrl->HitToy(1);
    Frame(0.05);
  }
  EXPECT_EQ(asked("pig"), 1) << "toy 1's voice again after its rest";
  EXPECT_EQ(asked("damage1") + asked("damage2") + asked("damage3"), 40);
}

// After the finish tap the round goes back to the making room and leaves nothing behind.
TEST_F(SqueezeTest, TheFinishTapReturnsToTheMakingRoom) {
  EnterSqueeze();
  ASSERT_NE(body, nullptr);
  const eng::Vector2 onToy = OnScreen(body->transform()->position());
  Finger(eng::TouchPhase::Began, onToy.x, onToy.y);
  Finger(eng::TouchPhase::Moved, onToy.x + 40, onToy.y);
  Finger(eng::TouchPhase::Ended, onToy.x + 40, onToy.y);
  auto screen = LevelScreen();
  ASSERT_TRUE(Shown(screen->view->m_btn_finish.get()));
  Tap(screen->view->m_btn_finish.get());
  Frame();
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy);
  EXPECT_EQ(level->DiyMethodObject(), nullptr);
  EXPECT_EQ(level->RavagePlayer(), nullptr);
  EXPECT_FALSE(Shown(screen->view->m_pl_ravage_tip.get()));
  EXPECT_FALSE(Shown(screen->view->m_pl_select_item.get()));
  EXPECT_TRUE(Shown(screen->view->m_btn_start_diy.get())) << "the making room's start button";
}

// A soft-body toy of model 9 that has no mesh to make its particles from.
class BrokenToySqueezeTest : public SqueezeTest {
 protected:
  void SetUp() override {
    extraFiles.push_back({"bundles/prop/softbody_009.tpl", R"({"name": "softbody_009", "children": [{
        "name": "Solver", "components": [{"$type": "ParticleSolver"}, {"$type": "SolverFixedUpdater"}],
        "children": [{"name": "Softbody", "components": [
          {"$type": "MeshRenderer", "sharedMaterials": [{"$asset": "prop/mat_toy_body"}]},
          {"$type": "SoftBody"}, {"$type": "ParticleFingerPicker"}, {"$type": "ParticleFingerDragger"}]}]}]})"});
    SqueezeTest::SetUp();
  }
};

// A soft-body toy that cannot make its particles is neither coloured nor squeezable; the
// round can still be finished.
TEST_F(BrokenToySqueezeTest, AToyWhoseSoftBodyCannotLoadIsNeitherColouredNorSqueezed) {
  EnterSqueeze("9");
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isLoaded());
  EXPECT_TRUE(console.Contains("没有加载成功"));
  for (eng::Material* m : body->GetComponent<eng::MeshRenderer>()->materials())
    EXPECT_NE(m->GetTexture("_MainTex"), photo.get()) << "not coloured";
  EXPECT_FALSE(step->m_dragger->isActiveAndEnabled()) << "nothing to squeeze";
  CrossCtxEvtManager::PubEvt("finishClicked", std::any());
  Frame();
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy);
}

}  // namespace
}  // namespace Kel

namespace Kel {
namespace {

// The squishy round's method in small: a made model in two materials and the squeezing
// step after it.
const char* kSquishyEnd = R"({
  "name": "Squishy",
  "components": [{
    "$type": "StepFlowchart",
    "Parameters": [{"Type": 7, "Name": "GoModel", "GameObjectValue": {"$ref": "Model"}},
                   {"Type": 1, "Name": "ToyType", "IntegerValue": 1},
                   {"Type": 7, "Name": "RavageToyPos", "GameObjectValue": {"$ref": "RavageToyPos"}},
                   {"Type": 7, "Name": "ColliderPool", "GameObjectValue": {"$ref": "ColliderPool"}}],
    "Contents": [{"Name": "Squeeze", "Operations": [{"$type": "RavageToyStep"}], "Wireds": [{"Left": -1, "Right": 0}]}]
  }],
  "children": [
    {"name": "Model", "components": [{"$type": "MeshRenderer", "sharedMaterials": [
        {"$asset": "prop/mat_toy_body"}, {"$asset": "prop/mat_toy_eye"}]}]},
    {"name": "RavageToyPos", "children": [{"name": "Quad"}]},
    {"name": "ColliderPool"}
  ]
})";

class SquishyRoundSqueezeTest : public SqueezeTest {
 protected:
  void SetUp() override {
    squishyMethod = kSquishyEnd;
    SqueezeTest::SetUp();
  }
};

// At the end of the squishy round the soft-body toy takes the made model's materials, its
// painted texture with them, and stands in for the model from then on.
TEST_F(SquishyRoundSqueezeTest, TheSoftBodyToyTakesTheMadeModelsColours) {
  LoadGameScene(3);
  CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("Squishy")));
  Frame();
  ASSERT_EQ(level->CurSceneState(), EGameSceneState::KDiy);
  flowchart = level->DiyMethodObject()->GetComponent<StepFlowchart>();
  eng::GameObject* model = flowchart->GetGameObjectParameter("GoModel");
  ASSERT_NE(model, nullptr);
  auto painted = std::make_shared<eng::Texture2D>(8, 8, eng::TextureFormat::RGBA32, false);
  eng::Material* made = model->GetComponent<eng::MeshRenderer>()->material();
  made->SetTexture("_MainTex", painted.get());
  made->SetColor("_Color", eng::Color(0.2f, 0.9f, 0.5f, 1));
  flowchart->Begin();
  Frame();
  step = dynamic_cast<RavageToyStep*>(flowchart->StepContent()->Operations[0].get());
  ASSERT_NE(step, nullptr);
  ASSERT_TRUE(step->m_body && step->m_body->isLoaded());
  const std::vector<eng::Material*> own = step->m_body->GetComponent<eng::MeshRenderer>()->materials();
  ASSERT_GE(own.size(), 2u);
  EXPECT_EQ(own[0]->GetTexture("_MainTex"), painted.get());
  EXPECT_EQ(own[0]->GetColor("_Color"), eng::Color(0.2f, 0.9f, 0.5f, 1));
  EXPECT_EQ(own[1]->GetColor("_Color"), model->GetComponent<eng::MeshRenderer>()->sharedMaterials()[1]->GetColor("_Color"));
  EXPECT_NE(own[0], made) << "a copy, not the model's own";
  EXPECT_FALSE(model->activeSelf()) << "the soft-body toy stands in for the model";
  EXPECT_EQ(flowchart->GetGameObjectParameter("GoModel"), step->m_softBody.get());
}

}  // namespace
}  // namespace Kel
