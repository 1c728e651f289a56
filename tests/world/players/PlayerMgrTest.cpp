/*
 * These tests run the worker manager inside a small world built in code, with the package's
 * models, and check what it does with worker records: handing out ids, saving, building a model,
 * and placing the worker in the list or on the map. Most tests call StartWorld, add records
 * through the manager, then look at the list view, the map cells or the saved value. Tests about
 * persistence call Restart followed by StartWorld, so what they then see has been rebuilt from
 * saved data. The drag tests add a camera, a ground collider and touch input, and follow one
 * worker between list and map.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>

#include "content/data/DataSqlite.h"
#include "content/data/SqliteHelper.h"
#include "core/config/ConfigPool.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/content/data/ConfigDatabase.h"
#include "tests/world/SavedValue.h"
#include "tests/world/WorldPackageFixture.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/players/WorldScrollView.h"
#include "world/saves/SaveDataMgr.h"
#include "world/saves/SaveMgr.h"

namespace Kel {
namespace {

using V = eng::Vector2Int;

// Builds a record without an id, since playerId is filled in when the manager adds it. The model
// is a number in text form ("1" leads to "ido_toy_001"), and photo is the id of a saved picture in
// text form, or empty for no picture.
std::shared_ptr<PlayerData> Squishy(const std::string& model, const std::string& photo = "") {
  auto record = std::make_shared<PlayerData>();
  record->diyType = EPlayerDIYType::KSquishy;
  record->prefabName = model;
  record->analyseData = photo;
  return record;
}

// Holds the helpers shared by the tests here. The view pointer belongs to the current world only,
// so it has to be fetched anew after each Restart.
class PlayerMgrTest : public idle_test::WorldPackageTest {
 protected:
  // The tests address cells as (column, row) from the top left, so the "g" is Cell(2, 1). That is
  // the job cell which the map and drag tests expect a worker to take.
  static constexpr const char* kMap[] = {".....", "..g..", ".....", "....s"};

  // The code-built world with the package's worker looks and a world list, begun.
  void StartWorld() {
    // The order matters: the package is opened before the world is built, the manager in players
    // is there to use once BuildWorld returns, and it gets its list before BeginWorld. Workers
    // restored from a save can then go straight into the list.
    OpenPackage();
    BuildWorld(std::vector<std::string>(std::begin(kMap), std::end(kMap)));
    eng::GameObject* list = eng::GameObject::Create("WorldList");
    eng::GameObject::Create("Rect")->transform()->SetParent(list->transform(), false);
    view = list->AddComponent<WorldScrollView>();
    players->scrollView = eng::Ref<WorldScrollView>(view);
    BeginWorld();
  }
  // Bundles are closed before the base class takes the old world down. The view is cleared because
  // it pointed into that world; it stays null until the next StartWorld, so Listed must not be
  // called in between.
  void Restart() {
    CloseBundles();
    WorldPackageTest::Restart();
    view = nullptr;
  }
  // Reads the value back from the persistent folder instead of asking the manager, so a test sees
  // what was really stored and not just what is in memory.
  nlohmann::json SavedPlayers() { return idle_test::SavedValue(persistent(), "IdlePlayersKey"); }
  // Gives null for an index past the end, which lets a test assert on the worker instead of
  // reading outside lstItems. Negative indexes are not checked.
  Player* Listed(int i) { return i < view->GetItemCount() ? view->lstItems[i].get() : nullptr; }
  // The model an instance of which stands under the worker's "graphic".
  static bool HasModel(Player* worker, const std::string& model) {
    // A worker without a "graphic" child counts as having no model. The names are compared by
    // prefix, so an instance may carry a suffix after the name of its model.
    eng::Transform* graphic = worker->transform()->Find("graphic");
    for (int i = 0; graphic && i < graphic->childCount(); ++i)
      if (graphic->GetChild(i)->gameObject()->name().starts_with(model)) return true;
    return false;
  }

  WorldScrollView* view = nullptr;
};

TEST_F(PlayerMgrTest, AFirstToyGetsTheFirstIdIsSavedAndWaitsInTheList) {
  StartWorld();
  EXPECT_EQ(players->NextPlayerId(), 1001);
  auto record = Squishy("1");
  players->AddPlayerData(record);
  EXPECT_EQ(record->playerId, 1001);
  EXPECT_EQ(players->NextPlayerId(), 1002);
  // The test makes no Save call of its own, so anything found here was written by AddPlayerData.
  // MaxPlayerId holds the last id given out, 1001, while NextPlayerId is one higher, 1002.
  const nlohmann::json saved = SavedPlayers();
  ASSERT_TRUE(saved.is_object()) << "the game is saved as the toy is added";
  EXPECT_EQ(saved["MaxPlayerId"], 1001);
  EXPECT_EQ(saved["playerDataDic"]["1001"]["prefabName"], "1");
  ASSERT_EQ(view->GetItemCount(), 1);
  Player* worker = Listed(0);
  ASSERT_TRUE(worker);
  EXPECT_EQ(worker->playerData(), record.get());
  EXPECT_TRUE(worker->transform()->IsChildOf(view->holder()));
  EXPECT_TRUE(HasModel(worker, "ido_toy_001")) << "the model of model number 1";
  engine->RunFrame(1.0 / 60);
  EXPECT_EQ(worker->CurrentState(), EPlayerState::Idle) << "off the map it stays idle";
  engine->RunFrame(1.0 / 60);
  EXPECT_EQ(worker->CurrentState(), EPlayerState::Idle);
}

TEST_F(PlayerMgrTest, ADestroyedManagerIsFreed) {
  StartWorld();
  players->AddPlayerData(Squishy("1"));
  // A weak pointer observes the manager without keeping it alive, so it expires only when the last
  // owning reference is gone. A worker is added first so that the manager has something in its
  // list and its records at that time.
  std::weak_ptr<eng::Object> memory = players->weak_from_this();
  eng::Object::Destroy(players);
  players = nullptr;
  // A few frames pass before the check, so the test does not depend on Destroy releasing the
  // object at once.
  Frames(0.1);
  EXPECT_TRUE(memory.expired()) << "something the manager holds keeps it";
}

TEST_F(PlayerMgrTest, AMadeToyWithItsPhotoIsAWorkerAfterARestart) {
  StartWorld();
  // A 4 by 4 picture in a single colour is enough, because any pixel then identifies it. Its
  // channels 0.2 and 0.6 are whole steps of an 8-bit channel (51 and 153 of 255), so saving as PNG
  // and loading again gives back equal colours.
  auto photo = std::make_shared<eng::Texture2D>(4, 4, eng::TextureFormat::RGBA32, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) photo->SetPixel(x, y, eng::Color(0.2f, 0.6f, 1, 1));
  photo->Apply();
  // The photo id is derived from the id the toy is about to get: 1001 * 100 = 100100, which ends
  // up in the file name "vr263100100.png". It must be computed before AddPlayerData, since
  // afterwards NextPlayerId has moved on to 1002.
  const int photoId = players->NextPlayerId() * 100;
  SaveMgr::Instance().Save(photoId, photo);
  players->AddPlayerData(Squishy("2", std::to_string(photoId)));
  ASSERT_TRUE(std::filesystem::exists(persistent() / "vr263100100.png"));

  Restart();
  StartWorld();
  ASSERT_EQ(view->GetItemCount(), 1) << "rebuilt from its record";
  Player* worker = Listed(0);
  EXPECT_EQ(worker->playerData()->playerId, 1001);
  ASSERT_TRUE(HasModel(worker, "ido_toy_002"));
  auto* skin = worker->gameObject()->GetComponentInChildren<eng::SkinnedMeshRenderer>();
  ASSERT_TRUE(skin);
  // Each material of the skin is checked, so a model with several materials cannot pass with the
  // photo on just one of them.
  for (eng::Material* m : skin->materials()) {
    auto* texture = dynamic_cast<eng::Texture2D*>(m->GetTexture("_MainTex"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel(1, 1), photo->GetPixel(1, 1)) << "its photo is its skin";
  }
  // The counter is restored along with the records. Starting again at 1001 would make the next toy
  // clash with this one.
  EXPECT_EQ(players->NextPlayerId(), 1002);
}

TEST_F(PlayerMgrTest, AWorkerOnTheMapStandsAtItsSavedPlaceAndTakesUpItsJobAgain) {
  StartWorld();
  auto record = Squishy("1");
  players->AddPlayerData(record);
  // The record is changed after it was added and then saved explicitly. This works because the
  // manager keeps the same shared record, so Save writes the changed fields.
  record->isPutOnMap = true;
  // The place is half a unit off the cell's centre and the turn is 90 degrees, so a worker merely
  // put on a cell centre with a default rotation would fail the checks below.
  record->pos = CellPosition(1, 0) + eng::Vector3(0, 0, 0.5f);
  record->rot = eng::Quaternion::Euler(0, 90, 0);
  record->tarItemIdx = {2, 1};
  players->Save();

  Restart();
  StartWorld();
  EXPECT_EQ(view->GetItemCount(), 0);
  ASSERT_EQ(players->playersOnMap().size(), 1u);
  Player* worker = players->playersOnMap()[0].get();
  EXPECT_TRUE(worker->transform()->IsChildOf(players->transform()));
  // The place is compared before the test runs any frames of its own, because the worker sets off
  // for its job cell once the world runs. The record is still readable after the restart because
  // the test holds its own shared pointer.
  EXPECT_LT(eng::Vector3::Distance(worker->transform()->position(), record->pos), 1e-4f);
  EXPECT_NEAR(worker->transform()->eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(Cell(2, 1)->WorkPlayer.get(), worker) << "its job cell is its own again";
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Work; }, 5));
  EXPECT_EQ(worker->TarAreaItem(), Cell(2, 1));
}

TEST_F(PlayerMgrTest, AWorkerAtWorkAndItsCellAreFreedWithTheWorld) {
  StartWorld();
  auto record = Squishy("1");
  players->AddPlayerData(record);
  record->isPutOnMap = true;
  record->pos = CellPosition(1, 0);
  record->tarItemIdx = {2, 1};
  players->Save();
  Restart();
  StartWorld();
  ASSERT_EQ(players->playersOnMap().size(), 1u);
  Player* worker = players->playersOnMap()[0].get();
  // Waiting for the Work state makes sure that worker and cell refer to each other before the
  // world goes. A pair of owning references would keep both alive, and that is what the two weak
  // pointers would reveal.
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Work; }, 5));
  std::weak_ptr<eng::Object> workerMemory = worker->weak_from_this();
  std::weak_ptr<eng::Object> cellMemory = Cell(2, 1)->weak_from_this();

  Restart();
  EXPECT_TRUE(workerMemory.expired()) << "the worker and its job cell name each other";
  EXPECT_TRUE(cellMemory.expired());
}

TEST_F(PlayerMgrTest, WorkerLooksComeFromTheirRecordsModelNamesAndWithoutAModelNoWorkerIsMade) {
  // Cached configuration and the open database are dropped first, so that the lookups are answered
  // from the small table made here. All of this comes before StartWorld, so the world starts with
  // the new data.
  Kel::ConfigPool::ClearCache();
  Kel::SqliteHelper::Reset();
  config_test::BuildDatabase((folder / "items.db").string(),
                             "CREATE TABLE \"item\" (\"id\" integer PRIMARY KEY NOT NULL, \"type\" integer, "
                             "\"unlockType\" integer, \"unlock\" integer, \"value\" varchar, \"materials\" varchar);\n"
                             "INSERT INTO \"item\" VALUES (1001, 1, 0, 0, 'FF5A5AFF', '');\n"
                             "INSERT INTO \"item\" VALUES (2001, 2, 0, 0, 'toy_001', '');\n"
                             "INSERT INTO \"item\" VALUES (3001, 3, 0, 0, 'Eyes', '');\n");
  Kel::DataSqlite::Init((folder / "items.db").string());
  StartWorld();
  eng::ConsoleCapture console;
  // Each row gives a record and its expected result. A null model means the name could not even be
  // worked out, so no load message is checked. In the first KTape row, id 2001 is the type 2 item
  // with the value 'toy_001', which gives "ido_toy_001"; the second row has no such id, so no
  // model is found.
  const struct {
    EPlayerDIYType kind;
    const char* prefab;
    const char* analyse;
    const char* model;  // the model loaded or asked for
    bool made;
  } cases[] = {
      {EPlayerDIYType::KSquishy, "1", "", "ido_toy_001", true},
      {EPlayerDIYType::KSquishy, "7", "", "ido_toy_007", false},
      {EPlayerDIYType::KSquishy, "seven", "", nullptr, false},
      {EPlayerDIYType::KTape, "", "1001#3001#2001#0#0#0", "ido_toy_001", true},  // the body's value
      {EPlayerDIYType::KTape, "", "1001#3001#1#2#3#4#5#6", nullptr, false},      // no body
      {EPlayerDIYType::KCandyFloss, "heart", "100300", "ido_heart_001", false},
      {EPlayerDIYType::KGrooveBox, "cube", "100400", "ido_cube", false},
      {EPlayerDIYType::KNone, "Player2", "", "Player2", true},  // a template of "Role" itself
  };
  for (const auto& c : cases) {
    auto record = std::make_shared<PlayerData>();
    record->diyType = c.kind;
    record->prefabName = c.prefab;
    record->analyseData = c.analyse;
    // The list keeps growing over the cases, so each one is judged by the difference in count. The
    // old count is also the index at which a newly made worker is found.
    const int before = view->GetItemCount();
    players->AddPlayerData(record);
    EXPECT_EQ(view->GetItemCount() - before, c.made ? 1 : 0) << c.prefab << c.analyse;
    // The KNone row is left out here because its name picks a whole worker template, not a model
    // placed under "graphic".
    if (c.made && c.model && c.kind != EPlayerDIYType::KNone) {
      EXPECT_TRUE(HasModel(Listed(before), c.model)) << c.model;
    }
    if (!c.made && c.model) {
      EXPECT_TRUE(console.Contains(std::string("could not load res ") + c.model + " from Character")) << c.model;
    }
  }
  EXPECT_EQ(players->GetAllPlayerDatas().size(), std::size(cases)) << "every record is kept, made or not";
}

TEST_F(PlayerMgrTest, RecordsComeInIdOrderAndAnIdClashKeepsTheRecordThatWasThere) {
  StartWorld();
  for (int i = 0; i < 3; ++i) players->AddPlayerData(Squishy("1"));
  std::vector<int> ids;
  for (const auto& r : players->GetAllPlayerDatas()) ids.push_back(r->playerId);
  EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003}));
  auto data = SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY);
  // Setting the counter back forces the clash: the next id becomes 1001 + 1 = 1002, which the
  // second toy already has. This relies on Load returning the same object that the manager works
  // with.
  data->MaxPlayerId = 1001;
  eng::ConsoleCapture console;
  auto clash = Squishy("2");
  players->AddPlayerData(clash);
  EXPECT_TRUE(console.Contains("Duplicate Player ID"));
  EXPECT_EQ(data->playerDataDic.at(1002)->prefabName, "1");
  // The rejected record must not leave a worker behind either, so the list still holds the three
  // made before.
  EXPECT_EQ(view->GetItemCount(), 3);
}

TEST_F(PlayerMgrTest, TheDragGuideShowsInTheIdleWorldWhileWorkersWaitInTheListAndNoneStandsOnTheMap) {
  StartWorld();
  eng::GameObject* finger = eng::GameObject::Create("Finger");
  finger->SetActive(false);
  auto guide = std::make_shared<GameTutorialItem>();
  guide->gameObject = eng::Ref<eng::GameObject>(finger);
  guide->TutorialType = "idoSledeUp";
  GameTutorialMgr::Instance()->RegisterTutorial(guide);
  // Sets the state first and then publishes the event, since the event carries no data and a
  // listener has to read the state from the level.
  auto sceneChange = [&](EGameSceneState state) {
    level->m_curSceneState = state;
    CrossCtxEvtManager::PubEvt("ChangeSceneProcess", std::any());
  };
  sceneChange(EGameSceneState::KIdo);
  EXPECT_FALSE(finger->activeSelf()) << "nobody waits in the list";
  players->AddPlayerData(Squishy("1"));
  // The same state is announced again because the guide is decided on a scene change; the test
  // does not expect adding a worker to show it.
  sceneChange(EGameSceneState::KIdo);
  EXPECT_TRUE(finger->activeSelf());
  EXPECT_EQ(guide->HideType, ETutorialHideType::MouseMoved);
  EXPECT_FLOAT_EQ(guide->WaitDuration, 5);
  sceneChange(EGameSceneState::KReadyDiy);
  EXPECT_FALSE(finger->activeSelf()) << "closed outside the idle world";
  EXPECT_FALSE(GameTutorialMgr::Instance()->IsFinished("idoSledeUp")) << "hidden, not finished";
}

// Dragging, seen from a camera straight above the map.
class DragTest : public PlayerMgrTest {
 protected:
  // The camera looks straight down from 8 units above the job cell, so a point on the ground maps
  // to one screen point. The ground box is 0.1 thick and lowered by 0.05, which puts its top face
  // at the height of the cells.
  void SetUp() override {
    StartWorld();
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<eng::Camera>();
    cam->transform()->SetPosition(CellPosition(2, 1) + eng::Vector3(0, 8, 0));
    cam->transform()->SetRotation(eng::Quaternion::Euler(90, 0, 0));
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    ground->SetLayer(eng::LayerMask::NameToLayer("Ground"));
    auto* box = ground->AddComponent<eng::BoxCollider>();
    box->SetSize(eng::Vector3(40, 0.1f, 40));
    ground->transform()->SetPosition(CellPosition(2, 1) + eng::Vector3(0, -0.05f, 0));
    // This frame must come before the state is set, because the controller's start would otherwise
    // put the making room back over KIdo.
    engine->RunFrame(1.0 / 60);  // the controller starts in the making room
    level->m_curSceneState = EGameSceneState::KIdo;
  }
  eng::Vector3 ScreenOf(const eng::Vector3& world) { return camera->WorldToScreenPoint(world); }
  // Feeds one event and runs one frame, so each phase of a touch is handled in a frame of its own
  // and its effect can be checked right after the call.
  void Touch(eng::TouchPhase phase, const eng::Vector3& screen) {
    engine->input().Feed(eng::InputEvent::TouchEvent(0, phase, screen.x, screen.y));
    engine->RunFrame(1.0 / 60);
  }

  eng::Camera* camera = nullptr;
};

TEST_F(DragTest, AWorkerDraggedOutOfTheListOntoTheMapTakesTheNearestFreeCellAndAJob) {
  players->AddPlayerData(Squishy("1"));
  Player* worker = Listed(0);
  engine->RunFrame(1.0 / 60);
  view->onItemSelected.Invoke(worker->transform());  // slid up out of the list
  EXPECT_EQ(players->selectPlayer(), worker);
  // The drop point lies about 0.36 units from the cell's centre. That is well over the 0.05
  // tolerance used below, so a worker left where the finger let go would not pass as snapped to
  // the cell.
  const eng::Vector3 drop = CellPosition(3, 1) + eng::Vector3(0.2f, 0, 0.3f);  // beside the grass, off centre
  // The finger goes down 40 pixels to the left, so that the following Moved event really covers a
  // distance before the worker's position is compared.
  Touch(eng::TouchPhase::Began, ScreenOf(drop) + eng::Vector3(-40, 0, 0));
  Touch(eng::TouchPhase::Moved, ScreenOf(drop));
  EXPECT_LT(eng::Vector3::Distance(worker->transform()->position(), drop), 0.05f) << "it follows the finger";
  Touch(eng::TouchPhase::Ended, ScreenOf(drop));
  EXPECT_EQ(view->GetItemCount(), 0);
  ASSERT_EQ(players->playersOnMap().size(), 1u);
  EXPECT_LT(eng::Vector3::Distance(worker->transform()->position(), CellPosition(3, 1)), 0.05f)
      << "put on the nearest free cell, from where it has just set off";
  EXPECT_TRUE(worker->playerData()->isPutOnMap);
  EXPECT_EQ(worker->TarAreaItem(), Cell(2, 1));
  EXPECT_EQ(Cell(2, 1)->WorkPlayer.get(), worker);
  EXPECT_EQ(worker->CurrentState(), EPlayerState::Move);
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Work; }, 3));
}

TEST_F(DragTest, AWorkerPickedFromTheMapAndDroppedLowOnTheScreenGoesBackToTheList) {
  players->AddPlayerData(Squishy("1"));
  Player* worker = Listed(0);
  view->onItemSelected.Invoke(worker->transform());
  const eng::Vector3 spot = CellPosition(1, 1);
  Touch(eng::TouchPhase::Began, ScreenOf(spot));
  Touch(eng::TouchPhase::Ended, ScreenOf(spot));
  ASSERT_EQ(players->playersOnMap().size(), 1u);
  // Once it is moving the worker has taken its job cell, so picking it up also has to undo that
  // claim, which is checked below.
  ASSERT_TRUE(FramesUntil([&] { return worker->CurrentState() == EPlayerState::Move; }, 1));

  // Aims 0.4 units above the worker's origin, at its body and not at its feet.
  Touch(eng::TouchPhase::Began, ScreenOf(worker->transform()->position() + eng::Vector3(0, 0.4f, 0)));
  EXPECT_EQ(players->selectPlayer(), worker) << "picked up";
  EXPECT_TRUE(players->playersOnMap().empty());
  EXPECT_FALSE(worker->playerData()->isPutOnMap);
  EXPECT_FALSE(Cell(2, 1)->WorkPlayer) << "its job is left";
  EXPECT_EQ(worker->CurrentState(), EPlayerState::Idle);
  Touch(eng::TouchPhase::Moved, eng::Vector3(375, 400, 0));
  EXPECT_EQ(view->GetItemCount(), 0) << "above the list's 210 pixels it is dragged";
  // At 150 the finger is below the 210 pixel edge, so the worker returns to the list during the
  // move, before the finger is lifted. The Ended event that follows must not put it on the map
  // after all.
  Touch(eng::TouchPhase::Moved, eng::Vector3(375, 150, 0));
  EXPECT_EQ(view->GetItemCount(), 1) << "back in the list";
  EXPECT_EQ(players->selectPlayer(), nullptr);
  Touch(eng::TouchPhase::Ended, eng::Vector3(375, 150, 0));
  EXPECT_TRUE(players->playersOnMap().empty());
}

}  // namespace
}  // namespace Kel
