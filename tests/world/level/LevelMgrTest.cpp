// The scene-state controller on the game scene as it ships: its states with their cameras,
// light and screens, the making methods it loads and ends, its saves and its camera sums.
#include <cmath>

#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "pkg/savefile/SaveFiles.h"
#include "pkg/vcam/CameraBrain.h"
#include "screens/loading/LoadingMediator.h"
#include "tests/world/level/GameSceneFixture.h"
#include "world/saves/SaveMgr.h"

namespace Kel {
namespace {

using game_scene_test::GameSceneTest;

class LevelMgrTest : public GameSceneTest {
 protected:
  eng::GameObject* Find(const char* path) const { return eng::GameObject::Find(path); }
  // Looks at the scene's roots only, not at their children. A name that no root bears gives false,
  // the same answer as a root that is switched off.
  bool ActiveObject(const char* name) const {
    for (eng::GameObject* root : eng::SceneManager::Get().GetActiveScene()->GetRootGameObjects())
      if (root->name() == name) return root->activeInHierarchy();
    return false;
  }
  int SceneChanges() const { return sceneChanges; }
  // Counts from this call on, so where a test calls it decides the number: before LoadGameScene
  // the changes made while loading are included, after a method has loaded only the later ones
  // are.
  void CountSceneChanges() {
    CrossCtxEvtManager::AddEvtListener("ChangeSceneProcess", ObjEvtCallback([this](const std::any&) { ++sceneChanges; }));
  }
  // The room's ready look: its camera on, the idle one and its rig off, the level screen up.
  void ExpectMakingRoom() {
    EXPECT_TRUE(ActiveObject("DiyCamera"));
    EXPECT_FALSE(ActiveObject("IdoCameraRig")) << "the idle camera's parent goes off with it";
    EXPECT_TRUE(Open(BaseLevelMediator::s_view()));
    EXPECT_FALSE(Open(idleScreen));
  }
  void ExpectIdleWorld() {
    // The reverse of the making room, plus two things a method can leave behind: the idle light,
    // which goes off while a method is loaded, must be back on, and the main camera must be the
    // idle one again.
    EXPECT_EQ(level->CurSceneState(), EGameSceneState::KIdo);
    EXPECT_FALSE(ActiveObject("DiyCamera"));
    EXPECT_TRUE(ActiveObject("IdoCameraRig"));
    EXPECT_TRUE(ActiveObject("IdoLight"));
    EXPECT_EQ(eng::Camera::main(), level->m_mainCamera.get());
    EXPECT_FALSE(Open(BaseLevelMediator::s_view()));
    EXPECT_TRUE(Open(idleScreen));
  }

  int sceneChanges = 0;
};

TEST_F(LevelMgrTest, AFirstStartOpensTheRoomAndGoesStraightIntoMakingASquishyToy) {
  CountSceneChanges();
  LoadingMediator::OpenLoading();  // as the start scene leaves it
  ASSERT_TRUE(LoadingMediator::s_loading());
  LoadGameScene(1);
  const std::vector<std::string> begun = {"plots begin", "buildings begin", "workers begin"};
  // Guards the iterator sum below: begin() + 3 on a shorter log would run past its end. Only the
  // first three lines are compared, as more entries, such as the board's refresh, follow them.
  ASSERT_GE(ProbeLog().size(), 3u);
  EXPECT_EQ(std::vector<std::string>(ProbeLog().begin(), ProbeLog().begin() + 3), begun);
  EXPECT_TRUE(Logged("board refresh"));
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KDiy);
  ExpectMakingRoom();
  ASSERT_NE(level->DiyMethodObject(), nullptr);
  EXPECT_EQ(level->DiyMethodObject()->name(), "Squishy(Clone)");
  EXPECT_FALSE(ActiveObject("IdoLight")) << "a loaded method brings its own light";
  EXPECT_EQ(sceneChanges, 2) << "the ready room, then the method";
  // The method object exists already, but its first step is looked for only after another frame
  // has run the flowchart.
  Frame();
  EXPECT_TRUE(Logged("choose begins"));
  EXPECT_FALSE(console.Contains("could not load res Squishy"));
  // Ten frames of a quarter second give the loading screen 2.5 s to go away.
  for (int i = 0; i < 10; ++i) Frame(0.25);
  EXPECT_FALSE(LoadingMediator::s_loading()) << "the loading screen closed once the room was ready";
}

TEST_F(LevelMgrTest, ALaterStartWaitsInTheReadyRoomAndAMethodLoadsOnRequestOnlyThere) {
  LoadGameScene(3);
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy);
  EXPECT_EQ(level->DiyMethodObject(), nullptr);
  ExpectMakingRoom();
  EXPECT_TRUE(ActiveObject("IdoLight"));

  // The package holds no method of this name, so the request must fail without leaving the ready
  // state; the good request that follows shows that the failure blocks nothing.
  CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("NanoTape")));
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy) << "a method that is not there leaves the room ready";
  EXPECT_TRUE(console.Contains("could not load res NanoTape from DiyMethod"));
  EXPECT_EQ(level->DiyMethodObject(), nullptr);

  CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("Squishy")));
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KDiy);
  eng::GameObject* method = level->DiyMethodObject();
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->transform()->parent(), level->DiyPrefabPos.get());
  // The state is now KDiy, not KReadyDiy, so the same request is ignored. Were it honoured, a
  // second child would hang under DiyPrefabPos.
  CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("Squishy")));
  EXPECT_EQ(level->DiyPrefabPos->childCount(), 1) << "one method at a time";
}

TEST_F(LevelMgrTest, TryNextEndsTheMethodsFlowchartAndOpensTheIdleWorld) {
  LoadGameScene(3);
  CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("Squishy")));
  // Lets the first step begin. TryNext then meets both kinds of step: Choose, which is running and
  // gets ended, and Show, which was not reached and gets skipped.
  Frame();
  ASSERT_TRUE(Logged("choose begins"));
  // Held through a Ref and not a raw pointer, because the object is destroyed during the test and
  // the Ref can still be asked afterwards whether it is alive.
  eng::Ref<eng::GameObject> method(level->DiyMethodObject());
  CountSceneChanges();
  GameCtxEvtManager::PubEvt("TryNext", std::any(0));
  EXPECT_TRUE(Logged("choose ends")) << "the running step is ended";
  EXPECT_TRUE(Logged("show skipped")) << "the steps not reached are skipped";
  EXPECT_TRUE(console.Contains("步骤流程：所有步骤已完成"));
  ExpectIdleWorld();
  EXPECT_TRUE(Logged("pinch off")) << "no first box opened yet: the camera stays put";
  EXPECT_EQ(sceneChanges, 1);
  // The destruction is checked one frame after the state change, not straight after the event.
  Frame();
  EXPECT_FALSE(method) << "the method object is gone";
  EXPECT_EQ(level->DiyPrefabPos->childCount(), 0);

  // With an empty log, a step that still listened would give itself away by its "hears the finish"
  // line.
  ProbeLog().clear();
  CrossCtxEvtManager::PubEvt("finishClicked", std::any());
  EXPECT_TRUE(ProbeLog().empty()) << "the ended step no longer hears the finish button";
  GameCtxEvtManager::PubEvt("TryNext", std::any(0));
  EXPECT_EQ(sceneChanges, 1) << "TryNext in the idle world changes nothing";
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KIdo);

  level->EnterDiyStartScene();
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy);
  ExpectMakingRoom();
}

TEST_F(LevelMgrTest, SqueezingAToyReturnsToTheBoardInTheReadyRoom) {
  LoadGameScene(3);
  eng::GameObject* toy = eng::GameObject::Create("Toy");
  level->EnterRavagePlayer(toy->transform());
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KRavage);
  EXPECT_EQ(level->RavagePlayer(), toy->transform());
  ASSERT_NE(level->DiyMethodObject(), nullptr);
  EXPECT_EQ(level->DiyMethodObject()->name(), "Ravage(Clone)");
  Frame();
  EXPECT_TRUE(Logged("squeeze begins"));
  // The same event that led from making a toy to the idle world leads from squeezing one back to
  // the ready room, so the result depends on the state in which it arrives.
  GameCtxEvtManager::PubEvt("TryNext", std::any(0));  // as ExitRavagePlayer would
  EXPECT_TRUE(Logged("squeeze ends"));
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy);
  EXPECT_TRUE(Logged("board focus"));
  EXPECT_TRUE(ActiveObject("DiyCamera"));
  EXPECT_TRUE(ActiveObject("IdoLight"));

  // The second round leaves through ExitRavagePlayer itself and runs no frame in between, so
  // leaving must work at once. It must also forget the toy.
  level->EnterRavagePlayer(toy->transform());
  level->ExitRavagePlayer();
  EXPECT_EQ(level->RavagePlayer(), nullptr);
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy);
}

TEST_F(LevelMgrTest, CameraSwitchesMakeTheViewLiveAndCompleteOnceAfterTheirTime) {
  LoadGameScene(3);
  Frame();
  auto* brain = level->DiyCamera->gameObject()->GetComponent<pkg::vcam::CameraBrain>();
  ASSERT_NE(brain, nullptr);
  pkg::vcam::VirtualCamera* ready = level->DiyReadyVcamList[0].get();
  pkg::vcam::VirtualCamera* choice = level->DiyReadyVcamList[1].get();
  EXPECT_EQ(brain->ActiveVirtualCamera(), ready) << "the ready view is live";
  EXPECT_EQ(ready->Priority(), 11) << "the first switch found no live camera";

  int completions = 0;
  // At half speed a completion on scaled time would need 3 s of these frames instead of 1.5 s, and
  // the count below would still be 0.
  eng::Time::SetTimeScale(0.5f);  // the completion runs on real time
  level->SwitchCamera(choice, [&] { ++completions; }, 1.5f, nullptr);
  // The new camera only draws level in priority and does not go above the old one, yet it is the
  // one that becomes live.
  EXPECT_EQ(choice->Priority(), ready->Priority());
  EXPECT_EQ(brain->defaultBlend().style, pkg::vcam::BlendDefinition::Style::EaseInOut);
  EXPECT_FLOAT_EQ(brain->defaultBlend().time, 1.5f);
  Frame(0.25);
  EXPECT_EQ(brain->ActiveVirtualCamera(), choice);
  EXPECT_TRUE(brain->IsBlending());
  for (int i = 0; i < 4; ++i) Frame(0.25);  // 1.25 s
  EXPECT_EQ(completions, 0);
  // This frame brings the total to 1.5 s, and the short one after it to 1.55 s, so the check does
  // not hang on what happens exactly at the limit.
  Frame(0.25);
  Frame(0.05);
  EXPECT_EQ(completions, 1);

  // The added amounts tell the callbacks apart: 1 from before plus 100 makes 101, while a
  // surviving middle callback would make it 111. That one is replaced after 0.5 s of its 1 s, and
  // the 1.25 s that follow would be long enough for it to fire.
  level->SwitchCamera(ready, [&] { completions += 10; }, 1.0f, nullptr);
  Frame(0.25);
  Frame(0.25);
  level->SwitchCamera(choice, [&] { completions += 100; }, 1.0f, nullptr);
  for (int i = 0; i < 5; ++i) Frame(0.25);
  EXPECT_EQ(completions, 101) << "a new switch cancels the completion before it";
  // The scale is set by a static call and so is not tied to this test's objects. Only EXPECT
  // checks stand between the change and this line, so a failed check still gets here.
  eng::Time::SetTimeScale(1);
}

TEST_F(LevelMgrTest, TheIdleWorldIsSavedEveryFifteenSecondsInOneWriteAndOnFocusAndQuit) {
  LoadGameScene(3);
  pkg::savefile::SaveFile& file = pkg::savefile::SaveFiles::Default();
  // Loading the scene may have written already, so writes are counted from here.
  const int writes = file.writeCount();
  EXPECT_EQ(world->saves, 0);
  // The frame that LoadGameScene runs adds at most a sixtieth of a second to the 14.75 s, which
  // stays below 15. The next quarter second crosses the limit.
  for (int i = 0; i < 59; ++i) Frame(0.25);  // 14.75 s
  EXPECT_EQ(world->saves, 0);
  Frame(0.25);
  EXPECT_EQ(world->saves, 1);
  EXPECT_EQ(file.writeCount(), writes + 1) << "workers, buildings and plots in one write";
  for (const char* key : {SaveDataMgr::IDLE_PLAYERS_KEY, SaveDataMgr::IDLE_BUILDINGS_KEY, SaveDataMgr::CLEAR_ITEMS_KEY})
    EXPECT_TRUE(file.KeyExists(key)) << key;
  for (int i = 0; i < 59; ++i) Frame(0.25);
  EXPECT_EQ(world->saves, 1) << "the timer started again at the save";
  Frame(0.25);
  EXPECT_EQ(world->saves, 2);

  // Puts 2.5 s on the timer, so that the zero found after the focus save proves a restart.
  for (int i = 0; i < 10; ++i) Frame(0.25);
  engine->SendApplicationFocus(false);
  EXPECT_EQ(world->saves, 3);
  EXPECT_EQ(level->m_curTime, 0) << "a save restarts the timer";
  engine->SendApplicationFocus(true);
  engine->SendApplicationQuit();
  // Regaining focus and quitting are checked together: between them the count goes from 3 to 5.
  EXPECT_EQ(world->saves, 5);
}

TEST_F(LevelMgrTest, CentringTheIdleCameraOnAWorkerNeverLooksAtTheHorizon) {
  LoadGameScene(3);
  eng::GameObject* worker = eng::GameObject::Create("Worker");
  worker->transform()->SetPosition({4, 0, 210});
  eng::Transform* camera = level->m_mainCamera->transform();
  struct Case {
    float pitch;
    float expectedZ;
  };
  // Camera at (0, 14, 200 - 16) world, drag camera at (1, 20, 2).
  const float c = camera->position().z, h = camera->position().y;
  // The wanted z is worker z, less the distance ahead at which the camera meets the ground, less
  // camera z, plus drag z. At 45 degrees that distance equals the height: 210 - 14 - 184 + 2 = 14.
  // At 90 degrees it is 0, giving 28. At 0 and -20 degrees the view never meets the ground ahead,
  // where the tangent is huge or negative, so the distance is left out and 28 is expected again.
  const Case cases[] = {
      {45, 210 - h * std::tan((90 - 45) * eng::Mathf::Deg2Rad) - c + 2},
      {90, 210 - c + 2},
      {0, 210 - c + 2},
      {-20, 210 - c + 2},
  };
  for (const Case& k : cases) {
    camera->SetRotation(eng::Quaternion::Euler(k.pitch, 0, 0));
    pinch->drag = {1, 20, 2};
    level->ShieldCameraTouch(true, worker->transform());
    EXPECT_NEAR(pinch->drag.x, 4 - camera->position().x + 1, 1e-3) << k.pitch;
    EXPECT_FLOAT_EQ(pinch->drag.y, 20) << k.pitch;
    EXPECT_TRUE(std::isfinite(pinch->drag.z)) << k.pitch;
    EXPECT_NEAR(pinch->drag.z, k.expectedZ, 1e-2) << k.pitch;
  }
  ProbeLog().clear();
  level->ShieldCameraTouch(false, worker->transform());
  EXPECT_EQ(ProbeLog(), std::vector<std::string>{"pinch off"});
}

TEST_F(LevelMgrTest, TheFirstBoxFlagIsReadOnceAndWrittenOnlyWhileNotYetOpened) {
  LoadGameScene(3);
  // -1 stands for "not read from the save yet". In that condition the setter does nothing; asking
  // IsOpenGuideBox reads the saved 0, and only then can the setter store 1 and free the camera.
  // Setting it back to 0 later has no effect.
  level->m_isOpenGuideBox = -1;
  level->SetIsOpenGuideBox(1);
  EXPECT_EQ(SaveMgr::Instance().GetInt(LevelMgr::SAVE_OPEN_FIRST_BOX, 0), 0) << "not read yet: nothing written";
  EXPECT_EQ(level->IsOpenGuideBox(), 0);
  ProbeLog().clear();
  level->SetIsOpenGuideBox(1);
  EXPECT_EQ(SaveMgr::Instance().GetInt(LevelMgr::SAVE_OPEN_FIRST_BOX, 0), 1);
  EXPECT_EQ(ProbeLog(), std::vector<std::string>{"pinch on"});
  level->SetIsOpenGuideBox(0);
  EXPECT_EQ(level->IsOpenGuideBox(), 1) << "once opened it stays so";
}

TEST_F(LevelMgrTest, ATapInTheReadyRoomFocusesTheBoardOrOffersTheMakerChoice) {
  LoadGameScene(3);
  std::vector<std::string> events;
  for (const char* name : {"focusPlayerBoard", "showMakerTipsView"})
    CrossCtxEvtManager::AddEvtListener(name, ObjEvtCallback([&events, name](const std::any&) { events.push_back(name); }));
  auto tapRoom = [&] { TapAt(375, 760); };  // the table, clear of the buttons
  // Four taps and two events: a hit on the board focuses it, a miss offers the maker choice, and a
  // tap while the board is looked at gives nothing.
  board->hit = true;
  tapRoom();
  board->hit = false;
  tapRoom();
  board->look = true;
  tapRoom();
  // Cleared again so that the silence after the last tap is owed to the button alone, not to the
  // board being looked at.
  board->look = false;
  Tap(LevelScreen()->view->m_btn_set.get());
  EXPECT_EQ(events, (std::vector<std::string>{"focusPlayerBoard", "showMakerTipsView"}))
      << "nothing while the board is looked at, nothing for a tap on the screen's buttons";
}

}  // namespace
}  // namespace Kel

namespace Kel {
namespace {

TEST_F(LevelMgrTest, TheLevelHelperLoadsCopiesOfWhatTheContentFoldersHold) {
  LoadGameScene(3);
  LvMgr* helper = LvMgr::Instance();
  ASSERT_NE(helper, nullptr) << "the game scene carries the level helper";
  EXPECT_NE(helper->matFixTwoTex.get(), nullptr) << "with its compositing material";
  // A missing resource gives null and leaves no empty object behind.
  EXPECT_EQ(helper->LoadResource<eng::GameObject>("Missing", "DiyMethod", nullptr), nullptr);
  EXPECT_EQ(level->DiyPrefabPos->childCount(), 0) << "nothing was made for it";
  eng::GameObject* copy = helper->LoadResource<eng::GameObject>("Ravage", "DiyMethod", helper->gameObject());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetComponent<StepFlowchart>(), nullptr);
  eng::Material* material = helper->LoadResource<eng::Material>("mat_rug", "Level", nullptr);
  ASSERT_NE(material, nullptr);
  // Black is put on the first copy only. If loads shared one material, the next load would come
  // back black too.
  material->SetColor("_Color", eng::Color::black());
  EXPECT_FALSE(helper->LoadResource<eng::Material>("mat_rug", "Level", nullptr)->GetColor("_Color").Equals(eng::Color::black()))
      << "each load is a copy of its own";
}

}  // namespace
}  // namespace Kel

// The idle camera as the game scene ships it: the controller switches its touch handling,
// two fingers and the mouse wheel zoom it, one finger drags the view inside its area.
#include "paint/camera/CameraScalePinch.h"
#include "world/camera/DragCameraLimit.h"

namespace Kel {
namespace {

// Runs the scene's own pinch and drag components in place of PinchStandIn. A test must call
// EnterIdleWorld first, since rig, camera and limit are null until then.
class IdleCameraTest : public LevelMgrTest {
 protected:
  void EnterIdleWorld(bool firstBoxOpened) {
    LoadGameScene(3);
    // The rig is switched off in the ready room, so it is picked from the scene's roots by name,
    // whether active or not.
    for (eng::GameObject* r : eng::SceneManager::Get().GetActiveScene()->GetRootGameObjects())
      if (r->name() == "IdoCameraRig") rig = r;
    ASSERT_NE(rig, nullptr);
    camera = rig->GetComponent<CameraScalePinch>();
    limit = rig->GetComponent<DragCameraLimit>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(limit, nullptr);
    // The component and the box flag must both be in place before ExitDiyMethod, because entering
    // the idle world is what switches the touch handling on or off according to that flag.
    level->PinchCameraMove = eng::Ref<eng::Component>(camera);  // the scene's own, not the stand-in
    level->m_isOpenGuideBox = firstBoxOpened ? 1 : 0;
    level->ExitDiyMethod();
    Frame();
    Frame();
    ASSERT_EQ(level->CurSceneState(), EGameSceneState::KIdo);
  }
  float Height() const { return camera->target->localPosition().y; }
  // How far apart two ground points of the world look on the screen.
  float Apart(const eng::Vector3& a, const eng::Vector3& b) const {
    // Measured in pixels after projection, so the result grows as the camera comes closer although
    // the two world points stay put.
    const eng::Camera* eye = level->m_mainCamera.get();
    const eng::Vector3 pa = eye->WorldToScreenPoint(a), pb = eye->WorldToScreenPoint(b);
    return eng::Vector2(pa.x - pb.x, pa.y - pb.y).magnitude();
  }
  void Touch(int finger, eng::TouchPhase phase, float x, float y) {
    // Only feeds the event and runs no frame, unlike Finger, so that two fingers can move within
    // the same frame. The caller must run Frame.
    engine->input().Feed(eng::InputEvent::TouchEvent(finger, phase, x, y));
  }
  // Two fingers about the screen's centre spreading from `from` to `to` pixels apart.
  void Spread(float from, float to) {
    // The fingers lie evenly about x = 375, the middle of the 750 pixel screen, so their midpoint
    // stays still and only their distance changes. From 120 to 420 the six steps are 170, 220 and
    // so on up to 420. A `to` smaller than `from` makes a pinch.
    Touch(1, eng::TouchPhase::Began, 375 - from / 2, 700);
    Touch(2, eng::TouchPhase::Began, 375 + from / 2, 700);
    Frame();
    for (int i = 1; i <= 6; ++i) {
      const float d = from + (to - from) * i / 6;
      Touch(1, eng::TouchPhase::Moved, 375 - d / 2, 700);
      Touch(2, eng::TouchPhase::Moved, 375 + d / 2, 700);
      Frame();
    }
    Touch(1, eng::TouchPhase::Ended, 375 - to / 2, 700);
    Touch(2, eng::TouchPhase::Ended, 375 + to / 2, 700);
    Frame();
  }

  eng::GameObject* rig = nullptr;
  CameraScalePinch* camera = nullptr;
  DragCameraLimit* limit = nullptr;
};

TEST_F(IdleCameraTest, BeforeTheFirstBoxTheCameraIgnoresFingers) {
  EnterIdleWorld(false);
  EXPECT_FALSE(limit->enabled());
  EXPECT_FALSE(camera->subscribed());
  // The same kind of spread that lowers the camera in the next test must leave the height at its
  // starting 14 here.
  Spread(120, 500);
  EXPECT_FLOAT_EQ(Height(), 14);
  // Opening the box while already in the idle world must switch the handling on at once, without
  // entering the world again.
  level->SetIsOpenGuideBox(1);  // the first box is opened
  EXPECT_TRUE(limit->enabled());
  EXPECT_TRUE(camera->subscribed());
}

TEST_F(IdleCameraTest, SpreadingTheFingersBringsTheWorldCloserOnTheScreen) {
  EnterIdleWorld(true);
  EXPECT_FLOAT_EQ(camera->MinDistance, 8);
  EXPECT_FLOAT_EQ(camera->MaxDistance, 20);
  const eng::Vector3 house(-9, 0, 209), tree(9, 0, 210);
  const float before = Apart(house, tree);
  Screen("idle-camera-start");
  Spread(120, 420);
  Screen("idle-camera-spread");
  EXPECT_LT(Height(), 14 - 2);
  EXPECT_GT(Apart(house, tree), before * 1.15f) << "the houses and trees look bigger";
  // Closing from 500 to 100 pixels must do more than undo the spread: the camera ends above its
  // starting height of 14.
  Spread(500, 100);
  EXPECT_GT(Height(), 14);
  EXPECT_LT(Apart(house, tree), before);
  Screen("idle-camera-pinched");
}

TEST_F(IdleCameraTest, TheMouseWheelZoomsTheCameraInTheWindow) {
  EnterIdleWorld(true);
  engine->input().Feed(eng::InputEvent::MouseMove(375, 700));
  engine->input().Feed(eng::InputEvent::Wheel(0, 2));
  Frame();
  EXPECT_LT(Height(), 14 - 1.5f) << "two notches up come closer";
  // Thirty notches down would go far beyond the range, so the height must stop exactly at
  // MaxDistance.
  engine->input().Feed(eng::InputEvent::Wheel(0, -30));
  Frame();
  EXPECT_FLOAT_EQ(Height(), 20) << "no farther than the farthest";
}

TEST_F(IdleCameraTest, OneFingerDragsTheViewUpToTheEdgeOfItsArea) {
  EnterIdleWorld(true);
  const eng::Vector3 start = rig->transform()->position();
  Touch(1, eng::TouchPhase::Began, 375, 700);
  Frame();
  // The finger goes on far past the screen's left edge, to x = -2875, so that the drag asks for
  // more than the area allows and the limit has to stop it.
  for (float x = 375; x >= -3000; x -= 250) {
    Touch(1, eng::TouchPhase::Moved, x, 700);
    Frame();
  }
  Frame();
  const float right = rig->transform()->position().x;
  EXPECT_GT(right, start.x + 2.5f) << "the view went right, away from the finger";
  EXPECT_NEAR(right, limit->RightTopPos.x, 1e-3) << "and stopped at the area's edge";
  // The edge is at -9 + 12 = 3, and the rig must come to rest there.
  EXPECT_FLOAT_EQ(limit->RightTopPos.x, -9 + 12) << "the far area, over the plots, until the first zoom";
  EXPECT_NEAR(rig->transform()->position().y, start.y, 1e-4);
  // Lifted only after the checks, so the position of the release has no part in what was measured.
  Touch(1, eng::TouchPhase::Ended, -3000, 700);
  Frame();
}

}  // namespace
}  // namespace Kel
