// The idle world of the game scene as the game ships it: its plots, cells and items, and
// the workers made from saved records.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/data/DataSqlite.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "core/events/GameCtxEvtManager.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/world/SavedValue.h"
#include "tools/ContentBuilder.h"
#include "core/config/ConfigPool.h"
#include "world/actors/BuildingMgr.h"
#include "world/config/ItemConfig.h"
#include "world/level/IIdleWorld.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/players/PlayerMgr.h"
#include "world/players/WorldScrollView.h"
#include "world/plots/AreaItem.h"
#include "world/plots/ClearItem.h"
#include "world/plots/PlotAreaMgr.h"
#include "world/saves/SaveDataMgr.h"
#include "world/saves/SaveMgr.h"
#include "world/state/EItemType.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

using V = eng::Vector2Int;

// A making method whose round is only the saving step of a squishy toy: the model number
// and the painted texture are the flowchart's own.
constexpr const char* kSavingRound = R"({
  "name": "Squishy",
  "components": [{
    "$type": "StepFlowchart", "IsAutoStartUp": true,
    "Parameters": [{"Type": 1, "Name": "ToyType", "IntegerValue": 2},
                   {"Type": 8, "Name": "endColorTex", "TextureValue": {"$asset": "Character/ido_toy_001_skin"}}],
    "Contents": [{"Name": "Save", "Operations": [{"$type": "SaveIdoDataStep", "DiyType": 1}],
                  "Wireds": [{"Left": -1, "Right": 0}]}]
  }]
})";

// Opens a real package and loads the game scene from it, so the managers and their wiring are the
// scene's own. Tests put records into the saves first and then call LoadGameScene, because the
// scene makes its workers from the saves as it opens.
class IdleWorldSceneTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    // The touches below are in these pixels: x 375 is the middle of the 750 wide screen.
    engine->platform().screen().SetResolution(750, 1334, true);
    // Hooks outlive a test, so they are reset both here and in TearDown.
    LevelMgr::ResetHooksForTests();
    OpenPackageAndConfig(package.empty() ? std::string(TOYS_PACKAGE_PATH) : package);
  }
  void TearDown() override { LevelMgr::ResetHooksForTests(); }

  // The game scene of a player past the first start (or at it), through its first frame.
  void LoadGameScene(int playerLevel = 3) {
    // Set before the load, since the scene chooses by it how to begin: level 1 is a first start
    // and goes straight to making a toy.
    GameData::Instance().SetPlayerLevel(playerLevel);
    AssetBundleManager::Instance()->LoadScene("Level", "idle", false);
    level = LevelMgr::Instance();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(level, nullptr);
    engine->RunFrame(1.0 / 60);
  }
  nlohmann::json Saved(const std::string& key) { return idle_test::SavedValue(folder / "persistent", key); }

  LevelMgr* level = nullptr;
  // Empty means the built game package. A derived fixture sets its own path before it calls SetUp.
  std::string package;
};

// The game's content with the saving round as its squishy method.
class SavingRoundTest : public IdleWorldSceneTest {
 protected:
  // The base set-up comes last because it opens the package that is built here. The sources are
  // copied first, so the method can be replaced without touching the real assets.
  void SetUp() override {
    const std::filesystem::path sources = folder / "assets";
    // Needed before the copy, which creates the target folder but not its parents.
    std::filesystem::create_directories(folder);
    std::filesystem::copy(std::filesystem::path(TOYS_SOURCE_DIR) / "assets", sources,
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(sources / "bundles/DiyMethod");
    // The unnamed stream closes at the end of this statement, so the file is complete when the
    // package is built.
    std::ofstream(sources / "bundles/DiyMethod/Squishy.tpl") << kSavingRound;
    // Stops at a failed build; with package still empty the base would quietly open the normal
    // game package.
    ASSERT_NO_FATAL_FAILURE(BuildPackage(sources, package));
    IdleWorldSceneTest::SetUp();
  }
};

TEST_F(IdleWorldSceneTest, TheGameSceneBeginsItsPlotsBuildingsAndWorkersAndSavesThem) {
  LoadGameScene();
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  ASSERT_NE(plots, nullptr);
  EXPECT_TRUE(plots->IsBegan());
  ASSERT_TRUE(BuildingMgr::Instance());
  EXPECT_TRUE(BuildingMgr::Instance()->IsBegan());
  ASSERT_TRUE(PlayerMgr::Instance());
  EXPECT_TRUE(PlayerMgr::Instance()->IsBegan());
  ASSERT_EQ(plots->columns(), 18);
  ASSERT_EQ(plots->rows(), 18);
  int items = 0;
  // Each cell must be one of three kinds: empty, which is walkable and has no item; a house's
  // ground, blocked but without an item; or covered, blocked and with an item. The items counted
  // here are compared with the saved records below.
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      AreaItem* cell = plots->GetAreaItemByIndex({x, y});
      ASSERT_NE(cell, nullptr) << x << "," << y;
      const bool empty = cell->clearItemType == EClearItemType::KNone;
      const bool house = cell->clearItemType == EClearItemType::KBuilding;  // a house's ground
      EXPECT_EQ(plots->IsAreaWalkable(x, y), empty) << x << "," << y;
      EXPECT_EQ(bool(cell->clearItem), !empty && !house) << x << "," << y;
      if (cell->clearItem) ++items;
      // Each cell stands where its index says.
      EXPECT_EQ(plots->GetIndexByPosition(cell->transform()->position()), V(x, y));
    }
  // Out of 18 × 18 = 324 cells.
  EXPECT_GT(items, 150) << "most of the world starts covered";
  for (int i = 0; i < 18; ++i) {
    // Column 8 and row 9, each over its full length, form a cross.
    EXPECT_TRUE(plots->IsAreaWalkable(8, i) && plots->IsAreaWalkable(i, 9)) << "the paths through the middle are free";
  }
  level->SaveData();
  const nlohmann::json clearItems = Saved("ClearItemsKey");
  ASSERT_TRUE(clearItems.is_object());
  EXPECT_EQ(clearItems["clearItemDataDic"].size(), size_t(items)) << "one record per item";
  EXPECT_TRUE(Saved("IdlePlayersKey").is_object());
  EXPECT_TRUE(Saved("IdleBuildingsKey").is_object());
}

TEST_F(IdleWorldSceneTest, SavedToysStandInTheIdleWorldOnTheMapOrInTheList) {
  auto photo = std::make_shared<eng::Texture2D>(4, 4, eng::TextureFormat::RGBA32, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) photo->SetPixel(x, y, eng::Color(0.5f, 0.8f, 1, 1));
  photo->Apply();
  // Toy 1001 names this photo by its number in analyseData. Number 100200 of the other toy is
  // given no photo here.
  SaveMgr::Instance().Save(100100, photo);
  auto records = std::make_shared<AllPlayerData>();
  records->MaxPlayerId = 1002;
  for (int id : {1001, 1002}) {
    auto r = std::make_shared<PlayerData>();
    r->diyType = EPlayerDIYType::KSquishy;
    r->playerId = id;
    r->prefabName = id == 1001 ? "1" : "2";
    r->analyseData = id == 1001 ? "100100" : "100200";
    // This flag alone decides the place: 1001 goes on the map, 1002 into the list.
    r->isPutOnMap = id == 1001;
    r->pos = eng::Vector3(-0.5f, 0, 200.5f);  // on the paths' crossing
    records->playerDataDic[id] = r;
  }
  SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, records);
  // Drops the manager that holds the records, so the scene has to read them back from storage.
  SaveDataMgr::ResetForTests();
  LoadGameScene();
  PlayerMgr* players = PlayerMgr::Instance();
  ASSERT_EQ(players->playersOnMap().size(), 1u);
  Player* onMap = players->playersOnMap()[0].get();
  EXPECT_EQ(onMap->playerData()->playerId, 1001);
  ASSERT_TRUE(players->scrollView);
  ASSERT_EQ(players->scrollView->GetItemCount(), 1) << "the other waits in the list";
  auto* skin = onMap->gameObject()->GetComponentInChildren<eng::SkinnedMeshRenderer>();
  ASSERT_TRUE(skin);
  // Compares pointers: the worker must wear the very texture that SaveMgr hands out for this
  // number, not a copy.
  EXPECT_EQ(skin->materials()[0]->GetTexture("_MainTex"), SaveMgr::Instance().LoadPhoto(100100).get());

  level->ExitDiyMethod();  // into the idle world
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KIdo);
  // At most 240 frames, or four seconds. The loop also ends when the time is up, so the state is
  // checked again after it.
  for (int i = 0; i < 240 && onMap->CurrentState() != EPlayerState::Work; ++i) engine->RunFrame(1.0 / 60);
  EXPECT_EQ(onMap->CurrentState(), EPlayerState::Work) << "it walked to the nearest item and works on it";
  Frames(1, 1.0 / 60);
  Screen("idle-world");
}

// Whatever model the maker offers, the toy made from it becomes a worker with its own look.
TEST_F(IdleWorldSceneTest, EveryModelTheMakerOffersBecomesAWorker) {
  LoadGameScene();
  PlayerMgr* players = PlayerMgr::Instance();
  ASSERT_TRUE(players && players->scrollView);
  auto items = ConfigPool::Get<ItemConfig>();
  ASSERT_TRUE(items);
  int models = 0;
  for (const auto& row : items->datas) {
    // The item table holds other kinds of rows as well; only the models can become toys.
    if (row->type != static_cast<int>(EItemType::kModel)) continue;
    ++models;
    auto record = std::make_shared<PlayerData>();
    record->diyType = EPlayerDIYType::KSquishy;
    record->prefabName = row->value;
    // The new record is not put on the map, so each model must make the list longer by exactly
    // one.
    const int before = players->scrollView->GetItemCount();
    players->AddPlayerData(record);
    EXPECT_EQ(players->scrollView->GetItemCount(), before + 1) << "model " << row->value << " of item " << row->id;
  }
  // Without this, a table with no model rows would pass, as the loop would check nothing.
  EXPECT_GE(models, 3) << "bunny, kitty and star";
}

// The idle camera and the world list as the scene wires them: while a finger works on the
// world the list holds still, so one finger never drags both; every lifted finger lets it
// scroll again, a pinch's too.
TEST_F(IdleWorldSceneTest, AFingerOnTheWorldHoldsTheWorkersListStillUntilItIsLifted) {
  // One toy that is not on the map, so the list has something to scroll.
  auto records = std::make_shared<AllPlayerData>();
  records->MaxPlayerId = 1001;
  auto toy = std::make_shared<PlayerData>();
  toy->diyType = EPlayerDIYType::KSquishy;
  toy->playerId = 1001;
  toy->prefabName = "1";
  records->playerDataDic[toy->playerId] = toy;
  SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, records);
  SaveDataMgr::ResetForTests();
  LoadGameScene();
  level->SetIsOpenGuideBox(1);  // past the first box: the camera hears fingers
  level->ExitDiyMethod();
  engine->RunFrame(1.0 / 60);
  engine->RunFrame(1.0 / 60);
  ASSERT_EQ(level->CurSceneState(), EGameSceneState::KIdo);
  WorldScrollView* list = PlayerMgr::Instance()->scrollView.get();
  ASSERT_TRUE(list && list->PetScrollView);
  ASSERT_EQ(list->GetItemCount(), 1);
  const eng::ScrollRect* scroll = list->PetScrollView.get();
  // The list must be scrollable at first, or finding it disabled later would prove nothing.
  ASSERT_TRUE(scroll->enabled());
  // Feeding only hands the event to the input; the scene reacts in the next frame, so each check
  // follows a RunFrame.
  auto touch = [&](int finger, eng::TouchPhase phase, float x, float y) {
    engine->input().Feed(eng::InputEvent::TouchEvent(finger, phase, x, y));
  };

  touch(0, eng::TouchPhase::Began, 375, 700);
  engine->RunFrame(1.0 / 60);
  EXPECT_FALSE(scroll->enabled()) << "a finger on the world";
  touch(0, eng::TouchPhase::Moved, 300, 720);
  engine->RunFrame(1.0 / 60);
  EXPECT_FALSE(scroll->enabled()) << "dragging the view";
  touch(0, eng::TouchPhase::Ended, 300, 720);
  engine->RunFrame(1.0 / 60);
  EXPECT_TRUE(scroll->enabled()) << "lifted";

  // Both fingers land in the same frame, then spread from 150 to 250 pixels apart and lift
  // together.
  touch(0, eng::TouchPhase::Began, 300, 700);
  touch(1, eng::TouchPhase::Began, 450, 700);
  engine->RunFrame(1.0 / 60);
  EXPECT_FALSE(scroll->enabled()) << "a pinch";
  touch(0, eng::TouchPhase::Moved, 250, 700);
  touch(1, eng::TouchPhase::Moved, 500, 700);
  engine->RunFrame(1.0 / 60);
  touch(0, eng::TouchPhase::Ended, 250, 700);
  touch(1, eng::TouchPhase::Ended, 500, 700);
  engine->RunFrame(1.0 / 60);
  EXPECT_TRUE(scroll->enabled()) << "the pinch is over";
}

}  // namespace
}  // namespace Kel

namespace Kel {
namespace {

// Follows one toy from the saving step to the save files, out of the scene and back in. The toy's
// values come from kSavingRound: DiyType 1, model 2 and the painted texture.
TEST_F(SavingRoundTest, AToyMadeOnTheFirstStartIsSavedAndIsAWorkerWhenTheGameSceneOpensAgain) {
  LoadGameScene(1);  // a first start goes straight into making a squishy toy
  engine->RunFrame(1.0 / 60);
  EXPECT_EQ(GameData::Instance().PlayerLevel(), 2) << "the saving step ended";
  // The file name ends in 100100, the same number that the record keeps in analyseData to find its
  // photo again.
  EXPECT_TRUE(std::filesystem::exists(folder / "persistent" / "vr263100100.png")) << "its photo";
  nlohmann::json players = Saved("IdlePlayersKey");
  ASSERT_TRUE(players.is_object());
  EXPECT_EQ(players["MaxPlayerId"], 1001);
  // Ids are numbers in the game but text keys in the saved JSON.
  const nlohmann::json& record = players["playerDataDic"]["1001"];
  EXPECT_EQ(record["diyType"], 1);
  // The ToyType parameter of the flowchart, an integer there, is stored as the model's name.
  EXPECT_EQ(record["prefabName"], "2");
  EXPECT_EQ(record["analyseData"], "100100");
  EXPECT_EQ(record["isPutOnMap"], false);
  ASSERT_EQ(PlayerMgr::Instance()->scrollView->GetItemCount(), 1) << "a worker at once, in the list";

  GameCtxEvtManager::PubEvt("TryNext", std::any(0));
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KIdo);
  engine->prefs().Save();
  // The scene is left before the managers are reset, so none of its objects still works with them.
  AssetBundleManager::Instance()->LoadScene("Level", "start", false);  // leave the game scene
  engine->RunFrame(1.0 / 60);
  // With both managers reset, the toy and its photo can only come from what was written to
  // storage.
  SaveDataMgr::ResetForTests();
  SaveMgr::ResetForTests();
  // The level is 2 by now, so the scene does not begin another first start.
  LoadGameScene(GameData::Instance().PlayerLevel());
  engine->RunFrame(1.0 / 60);  // a scene loaded over another opens a frame later
  WorldScrollView* list = PlayerMgr::Instance()->scrollView.get();
  ASSERT_EQ(list->GetItemCount(), 1) << "the toy is a worker of the idle world again";
  Player* worker = list->lstItems[0].get();
  EXPECT_EQ(worker->playerData()->playerId, 1001);
  // The list belongs to the idle camera, which is off in the making room.
  auto* skin = worker->gameObject()->GetComponentInChildren<eng::SkinnedMeshRenderer>(true);
  // The search above passes true to include inactive objects; without it the skin would not be
  // found while the list is off.
  ASSERT_TRUE(skin);
  auto* shown = dynamic_cast<eng::Texture2D*>(skin->materials()[0]->GetTexture("_MainTex"));
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown, SaveMgr::Instance().LoadPhoto(100100).get()) << "wearing its photo";
}

}  // namespace
}  // namespace Kel
