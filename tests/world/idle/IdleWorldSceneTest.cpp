// The idle world of the game scene as the game ships it: its plots, cells and items, and
// the workers made from saved records.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/data/DataSqlite.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/screens/ScreensFixture.h"
#include "world/actors/BuildingMgr.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/players/PlayerMgr.h"
#include "world/players/WorldScrollView.h"
#include "world/plots/AreaItem.h"
#include "world/plots/ClearItem.h"
#include "world/plots/PlotAreaMgr.h"
#include "world/saves/SaveDataMgr.h"
#include "world/saves/SaveMgr.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

using V = eng::Vector2Int;

class IdleWorldSceneTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    engine->platform().screen().SetResolution(750, 1334, true);
    LevelMgr::ResetHooksForTests();
    OpenPackage();
    const std::string db = PathHelper::FullPathForFileName("Settings/config.db").FullPath();
    ASSERT_FALSE(db.empty());
    DataSqlite::Init(db);
  }
  void TearDown() override { LevelMgr::ResetHooksForTests(); }

  // The game scene of a player past the first start, through its first frame.
  void LoadGameScene() {
    GameData::Instance().SetPlayerLevel(3);
    AssetBundleManager::Instance()->LoadScene("Level", "idle", false);
    level = LevelMgr::Instance();
    ASSERT_NE(level, nullptr);
    engine->RunFrame(1.0 / 60);
  }
  nlohmann::json Saved(const std::string& key) {
    std::ifstream in(folder / "persistent" / "SaveFile.json");
    nlohmann::json doc = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    return doc.is_object() && doc.contains(key) ? doc[key] : nlohmann::json();
  }

  LevelMgr* level = nullptr;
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
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      AreaItem* cell = plots->GetAreaItemByIndex({x, y});
      ASSERT_NE(cell, nullptr) << x << "," << y;
      const bool empty = cell->clearItemType == EClearItemType::KNone;
      EXPECT_EQ(plots->IsAreaWalkable(x, y), empty) << x << "," << y;
      EXPECT_EQ(bool(cell->clearItem), !empty) << x << "," << y;
      if (!empty) ++items;
      // Each cell stands where its index says.
      EXPECT_EQ(plots->GetIndexByPosition(cell->transform()->position()), V(x, y));
    }
  EXPECT_GT(items, 150) << "most of the world starts covered";
  for (int i = 0; i < 18; ++i) {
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
  SaveMgr::Instance().Save(100100, photo);
  auto records = std::make_shared<AllPlayerData>();
  records->MaxPlayerId = 1002;
  for (int id : {1001, 1002}) {
    auto r = std::make_shared<PlayerData>();
    r->diyType = EPlayerDIYType::KSquishy;
    r->playerId = id;
    r->prefabName = id == 1001 ? "1" : "2";
    r->analyseData = id == 1001 ? "100100" : "100200";
    r->isPutOnMap = id == 1001;
    r->pos = eng::Vector3(-0.5f, 0, 200.5f);  // on the paths' crossing
    records->playerDataDic[id] = r;
  }
  SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, records);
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
  EXPECT_EQ(skin->materials()[0]->GetTexture("_MainTex"), SaveMgr::Instance().LoadPhoto(100100).get());

  level->ExitDiyMethod();  // into the idle world
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KIdo);
  for (int i = 0; i < 240 && onMap->CurrentState() != EPlayerState::Work; ++i) engine->RunFrame(1.0 / 60);
  EXPECT_EQ(onMap->CurrentState(), EPlayerState::Work) << "it walked to the nearest item and works on it";
  Frames(1, 1.0 / 60);
  Screen("idle-world");
}

}  // namespace
}  // namespace Kel
