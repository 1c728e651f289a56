/*
 * Checks that photos, level items, mirrored preferences and the idle-game records get from memory
 * to disk and back. Several tests write through SaveMgr or SaveDataMgr, call Restart and then
 * fetch the instances again, so the second half must be served from what was stored. The records
 * and the item list are kept by key in SaveFile.json, while each photo lies beside it as its own
 * png file. The last tests feed null, torn and mistyped data, where the stores must log and fall
 * back to defaults.
 */
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "pkg/savefile/SaveFiles.h"
#include "tests/world/GameStateFixture.h"
#include "world/saves/AllBuildingData.h"
#include "world/saves/AllClearItemData.h"
#include "world/saves/AllPlayerData.h"
#include "world/saves/SaveDataMgr.h"
#include "world/saves/SaveMgr.h"

namespace Kel {
namespace {

using pkg::savefile::SaveFiles;
using state_test::GameStateTest;

// All pixels get the same colour, so a single GetPixel later tells which photo was loaded.
std::shared_ptr<eng::Texture2D> Photo(const eng::Color& colour) {
  auto photo = std::make_shared<eng::Texture2D>(8, 4, eng::TextureFormat::RGBA32, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) photo->SetPixel(x, y, colour);
  photo->Apply();
  return photo;
}

// Binary mode keeps the bytes unchanged for exact comparison; a file that cannot be opened yields
// an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveStoresTest : public GameStateTest {};

TEST_F(SaveStoresTest, AFreshInstallHasEmptyRecords) {
  EXPECT_EQ(SaveMgr::Instance().LoadPhoto(100100), nullptr);
  EXPECT_EQ(SaveMgr::Instance().LoadPhoto(0), nullptr);
  EXPECT_TRUE(SaveMgr::Instance().items.empty());
  auto players = SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY);
  EXPECT_TRUE(players->playerDataDic.empty());
  EXPECT_EQ(players->MaxPlayerId, 1000) << "workers start after 1000";
  EXPECT_TRUE(SaveDataMgr::Instance().Load<AllBuildingData>(SaveDataMgr::IDLE_BUILDINGS_KEY)->houseDataDic.empty());
  EXPECT_TRUE(SaveDataMgr::Instance().Load<AllClearItemData>(SaveDataMgr::CLEAR_ITEMS_KEY)->clearItemDataDic.empty());
  // Comparing shared pointers compares addresses, so this proves that the second Load hands out
  // the same object and not merely an equal one.
  EXPECT_EQ(SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY), players) << "kept once read";
  EXPECT_FALSE(std::filesystem::exists(persistent() / "SaveFile.json")) << "reading writes nothing";
}

TEST_F(SaveStoresTest, PhotosAreSavedReplacedAndLoadedAfterARestart) {
  const int id = 100100;
  auto red = Photo(eng::Color(1, 0, 0, 1));
  SaveMgr::Instance().Save(id, red);
  ASSERT_TRUE(SaveMgr::Instance().GetLevelItem(id));
  EXPECT_EQ(SaveMgr::Instance().GetLevelItem(id)->photoPath, "vr263100100.png");
  EXPECT_TRUE(std::filesystem::exists(persistent() / "vr263100100.png"));
  EXPECT_EQ(SaveMgr::Instance().LoadPhoto(id), red) << "the cached texture";

  auto blue = Photo(eng::Color(0, 0, 1, 1));
  SaveMgr::Instance().Save(id, blue);
  // The test still holds red, so dropping a shared pointer would not be enough: Save has to
  // destroy the replaced texture explicitly.
  EXPECT_FALSE(red->alive()) << "the earlier cached texture is destroyed";
  EXPECT_EQ(SaveMgr::Instance().items.size(), 1u);
  EXPECT_EQ(SaveMgr::Instance().LoadPhoto(id), blue);
  SaveMgr::Instance().SaveHeart(id, 3);

  Restart();
  ASSERT_TRUE(SaveMgr::Instance().GetLevelItem(id)) << "the list survives";
  EXPECT_EQ(SaveMgr::Instance().GetHeart(id), 3);
  auto loaded = SaveMgr::Instance().LoadPhoto(id);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width(), 8);
  // Channels of exactly 0 or 1 come through 8-bit storage unrounded, which permits an exact
  // comparison.
  EXPECT_EQ(loaded->GetPixel(3, 2), eng::Color(0, 0, 1, 1)) << "the replacing photo";
  EXPECT_EQ(SaveMgr::Instance().LoadPhoto(id), loaded) << "read once, then cached";
  EXPECT_EQ(SaveMgr::Instance().GetHeart(7), 0);
}

TEST_F(SaveStoresTest, ASavedPhotoKeepsItsFirstPath) {
  SaveMgr& save = SaveMgr::Instance();
  save.Save(5, Photo(eng::Color::white()));
  // The path is changed in the stored item itself, so the second Save shows whether it reuses that
  // path or rebuilds the name from the id, which would give vr2635.png.
  save.GetLevelItem(5)->photoPath = "vr263kept.png";
  save.Save(5, Photo(eng::Color::black()));
  EXPECT_EQ(save.GetLevelItem(5)->photoPath, "vr263kept.png");
  EXPECT_TRUE(std::filesystem::exists(persistent() / "vr263kept.png"));
}

TEST_F(SaveStoresTest, DeletingAndClearingRemoveTheListedPhotos) {
  SaveMgr& save = SaveMgr::Instance();
  for (int id : {100100, 100200, 100300}) save.Save(id, Photo(eng::Color::white()));
  save.DeleteItem(100200);
  EXPECT_FALSE(std::filesystem::exists(persistent() / "vr263100200.png"));
  EXPECT_EQ(save.GetLevelItem(100200), nullptr) << "the item goes with its photo";
  EXPECT_EQ(save.LoadPhoto(100200), nullptr);

  // Two items are left here, fewer than the 3 passed, and the list must still end up empty with
  // both files gone.
  save.Clear(3);
  EXPECT_TRUE(save.items.empty());
  for (int id : {100100, 100300}) EXPECT_FALSE(std::filesystem::exists(persistent() / SaveMgr::PhotoFileName(id)));
  Restart();
  EXPECT_TRUE(SaveMgr::Instance().items.empty());
  // An emptied list is stored as an empty object under its key, so the next start does not find
  // the earlier items.
  EXPECT_EQ(SaveFiles::Default().Load("LevelItems")->dump(), "{}");
}

TEST_F(SaveStoresTest, TheMirrorsReachTheSaveFileOnlyAtTheEnd) {
  SaveMgr& save = SaveMgr::Instance();
  save.SetInt("playerLevel", 3);
  save.SaveString("playerNewItems", "3|");
  EXPECT_EQ(prefs().GetInt("playerLevel"), 3) << "the preference changes at once";
  EXPECT_EQ(save.GetInt("playerLevel", 1), 3);
  EXPECT_EQ(save.GetInt("missing", 9), 9);
  EXPECT_EQ(save.GetString("playerNewItems"), "3|");
  // Until SaveOnEditorQuit the values are in the preferences and the in-memory mirrors; the file
  // has no DataInt key yet.
  EXPECT_FALSE(SaveFiles::Default().KeyExists("DataInt"));
  save.SaveOnEditorQuit();
  EXPECT_EQ(SaveFiles::Default().Load("DataInt")->at("playerLevel"), 3);
  EXPECT_EQ(SaveFiles::Default().Load("DataString")->at("playerNewItems"), "3|");
  Restart();
  // Looks into the mirror map directly, because GetInt alone would not show where its value came
  // from.
  EXPECT_EQ(SaveMgr::Instance().m_dataInt.at("playerLevel"), 3) << "read back with the items";
}

TEST_F(SaveStoresTest, IdleRecordsRoundTripByTheirKeys) {
  auto players = std::make_shared<AllPlayerData>();
  auto toy = std::make_shared<PlayerData>();
  toy->diyType = EPlayerDIYType::KTape;
  toy->analyseData = "body:1|eyes:2";
  toy->prefabName = "NanoTape";
  toy->playerId = 1001;
  toy->isPutOnMap = true;
  toy->pos = {1.5f, 0, -2.25f};
  // A quarter turn about y: the sine and cosine of 45 degrees are both about 0.7071068.
  toy->rot = {0, 0.7071068f, 0, 0.7071068f};
  toy->tarItemIdx = {3, 4};
  players->playerDataDic[1001] = toy;
  players->MaxPlayerId = 1001;
  auto houses = std::make_shared<AllBuildingData>();
  houses->houseDataDic[2] = std::make_shared<HouseData>(HouseData{false, true, 12.5f});
  auto items = std::make_shared<AllClearItemData>();
  items->clearItemDataDic["3_4"] = std::make_shared<ClearItemData>(ClearItemData{"3_4", 100.25, 7.5, true, false});
  SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, players);
  SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_BUILDINGS_KEY, houses);
  SaveDataMgr::Instance().Save(SaveDataMgr::CLEAR_ITEMS_KEY, items);

  Restart();
  auto p = SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY);
  EXPECT_EQ(p->MaxPlayerId, 1001);
  // Asserted first, because at() throws on a missing id.
  ASSERT_EQ(p->playerDataDic.count(1001), 1u);
  const PlayerData& back = *p->playerDataDic.at(1001);
  EXPECT_EQ(back.diyType, EPlayerDIYType::KTape);
  EXPECT_EQ(back.analyseData, "body:1|eyes:2");
  EXPECT_EQ(back.prefabName, "NanoTape");
  EXPECT_EQ(back.playerId, 1001);
  EXPECT_TRUE(back.isPutOnMap);
  EXPECT_TRUE(back.pos.Equals(eng::Vector3(1.5f, 0, -2.25f)));
  EXPECT_FLOAT_EQ(back.rot.y, 0.7071068f);
  EXPECT_EQ(back.tarItemIdx, (eng::Vector2Int{3, 4}));
  auto h = SaveDataMgr::Instance().Load<AllBuildingData>(SaveDataMgr::IDLE_BUILDINGS_KEY);
  ASSERT_EQ(h->houseDataDic.count(2), 1u);
  EXPECT_TRUE(h->houseDataDic.at(2)->isBeingBuilt);
  EXPECT_FLOAT_EQ(h->houseDataDic.at(2)->builtTime, 12.5f);
  auto c = SaveDataMgr::Instance().Load<AllClearItemData>(SaveDataMgr::CLEAR_ITEMS_KEY);
  ASSERT_EQ(c->clearItemDataDic.count("3_4"), 1u);
  EXPECT_DOUBLE_EQ(c->clearItemDataDic.at("3_4")->startWorkTime, 100.25);
  EXPECT_TRUE(c->clearItemDataDic.at("3_4")->isFinish);

  // The records keep their field names in the file.
  const auto saved = nlohmann::json::parse(ReadFile(persistent() / "SaveFile.json"));
  // Integer map ids become string keys in JSON, so worker 1001 is looked up by its id as text. The
  // field names are part of the file format, the spelling isBuilted included: renaming one would
  // cut existing saves off from that field.
  EXPECT_EQ(saved["IdlePlayersKey"]["playerDataDic"]["1001"]["tarItemIdx"]["y"], 4);
  EXPECT_EQ(saved["IdleBuildingsKey"]["houseDataDic"]["2"]["isBuilted"], false);
}

TEST_F(SaveStoresTest, AWorkerWithoutAJobKeepsTheEmptyCell) {
  PlayerData fresh;
  EXPECT_EQ(fresh.tarItemIdx, (eng::Vector2Int{-1, -1}));
  PlayerData read;
  // Only playerId is given. Read must leave an absent field at its default, since 0, 0 could not
  // be told from a cell that was really assigned.
  read.Read(nlohmann::ordered_json{{"playerId", 1002}});
  EXPECT_EQ(read.tarItemIdx, (eng::Vector2Int{-1, -1}));
  EXPECT_EQ(read.playerId, 1002);
}

TEST_F(SaveStoresTest, SavingNothingOnlyLogs) {
  eng::ConsoleCapture console;
  SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, nullptr);
  EXPECT_TRUE(console.Contains("SaveData is null!"));
  // A null record must leave both the cache and the file untouched, so no key without a value
  // appears.
  EXPECT_TRUE(SaveDataMgr::Instance().datas().empty());
  EXPECT_FALSE(SaveFiles::Default().KeyExists(SaveDataMgr::IDLE_PLAYERS_KEY));
}

TEST_F(SaveStoresTest, ADamagedSaveFileIsKeptAsideAndTheGameStartsEmpty) {
  SaveMgr::Instance().Save(100100, Photo(eng::Color::white()));
  auto players = std::make_shared<AllPlayerData>();
  players->MaxPlayerId = 1005;
  SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, players);
  // Stop and Start are called separately so that the file can be altered while the game is down.
  Stop();
  std::string text = ReadFile(persistent() / "SaveFile.json");
  // Half of the text lacks the closing brace of the outer object, so it cannot parse.
  text.resize(text.size() / 2);  // torn by something outside the game
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // Start reads it.
  std::ofstream(persistent() / "SaveFile.json", std::ios::binary) << text;

  eng::ConsoleCapture console;
  Start();
  EXPECT_TRUE(SaveMgr::Instance().items.empty());
  // 1000 is the default; the saved 1005 was lost with the file.
  EXPECT_EQ(SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY)->MaxPlayerId, 1000);
  EXPECT_TRUE(console.Contains("is damaged"));
  EXPECT_EQ(ReadFile(persistent() / "SaveFile.json.damaged"), text);
  SaveMgr::Instance().Save(100200, Photo(eng::Color::white()));
  EXPECT_EQ(ReadFile(persistent() / "SaveFile.json.damaged"), text) << "never overwritten";
}

TEST_F(SaveStoresTest, AMistypedFieldIsLoggedAndTheRestRead) {
  // The JSON goes in through SaveFiles, below SaveDataMgr, so that wrong types can be stored and
  // Load finds no cached object to return.
  SaveFiles::Default().Save(SaveDataMgr::IDLE_PLAYERS_KEY,
                            nlohmann::ordered_json::parse(R"({"playerDataDic": {
      "1001": {"diyType": 1, "prefabName": 7, "playerId": 1001},
      "oops": {"playerId": 1},
      "1002": {"diyType": 9, "playerId": 1002}}, "MaxPlayerId": "x"})"));
  eng::ConsoleCapture console;
  auto players = SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY);
  EXPECT_TRUE(console.Contains("存档数据格式错误"));
  EXPECT_EQ(players->MaxPlayerId, 1000);
  ASSERT_EQ(players->playerDataDic.size(), 2u) << "an entry whose key is no id is dropped";
  // The bad prefabName of worker 1001 costs that field alone: diyType 1 in the same entry is still
  // read.
  EXPECT_EQ(players->playerDataDic.at(1001)->diyType, EPlayerDIYType::KSquishy);
  EXPECT_EQ(players->playerDataDic.at(1001)->prefabName, "");
  EXPECT_EQ(players->playerDataDic.at(1002)->diyType, EPlayerDIYType::KNone) << "an unknown kind reads as none";
}

}  // namespace
}  // namespace Kel
