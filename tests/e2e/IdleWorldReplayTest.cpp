// The real program in the idle world, from a recorded session: a toy waiting in the world
// list is slid up onto the map, clears the grass beside the path and is paid for it, the
// free box by the path is opened, and its gold buys the house beside the path. After a
// restart the save holds the same world.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/e2e/FolderTest.h"
#include "tests/e2e/RunToys.h"

namespace {

namespace fs = std::filesystem;
using e2e::ReadText;
using e2e::RunToys;
using nlohmann::json;

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A player past the first level (the ready room, not straight into making) with two
// squishy toys waiting in the world list.
constexpr const char* kSave = R"({"IdlePlayersKey": {"MaxPlayerId": 1002, "playerDataDic": {
  "1001": {"diyType": 1, "analyseData": "", "prefabName": "1", "playerId": 1001, "isPutOnMap": false},
  "1002": {"diyType": 1, "analyseData": "", "prefabName": "2", "playerId": 1002, "isPutOnMap": false}}}})";

class IdleWorldReplayTest : public e2e::FolderTest {
 protected:
  IdleWorldReplayTest() : FolderTest("idle-replay") {}

  void SetUp() override {
    FolderTest::SetUp();
    e2e::WriteReturningPlayer(folder / "data");
    Write(folder / "data/SaveFile.json", kSave);
  }

  std::string Common() const { return e2e::Headless(folder / "data"); }
  json Load(const std::string& file) const {
    return json::parse(ReadText(folder / "data" / file), nullptr, false);
  }
  // The gold of the base currency, kept as JSON text in the preferences.
  int Gold() const {
    const json prefs = Load("prefs.json");
    if (!prefs.contains("string") || !prefs["string"].contains("curCurrency")) return -1;
    const json currency = json::parse(prefs["string"]["curCurrency"].get<std::string>(), nullptr, false);
    return currency.value("gold", -1);
  }
};

TEST_F(IdleWorldReplayTest, ASessionClearsAnItemCollectsItsRewardAndStartsAHouseAndTheSaveKeepsIt) {
  const auto session = RunToys(Common() + " --replay " TOYS_SOURCE_DIR "/tests/e2e/replays/idle_world.txt --frames 1100");
  ASSERT_EQ(session.exitCode, 0) << session.output;
  EXPECT_EQ(session.output.find("\nerror:"), std::string::npos) << session.output;
  EXPECT_EQ(session.output.find("[ERROR"), std::string::npos) << session.output;

  const json save = Load("SaveFile.json");
  ASSERT_TRUE(save.is_object());
  const json items = save["ClearItemsKey"]["clearItemDataDic"];
  EXPECT_EQ(items["ClearItemId_7_5"]["isFinish"], true) << "the grass beside the path was cleared";
  EXPECT_EQ(items["ClearItemId_7_5"]["isRewarded"], true);
  EXPECT_EQ(items["ClearItemId_7_6"]["isRewarded"], true) << "the box was opened";
  const json house = save["IdleBuildingsKey"]["houseDataDic"]["1"];
  EXPECT_EQ(house["isBeingBuilt"], true) << "the house was bought";
  EXPECT_EQ(house["isBuilted"], false);
  const json worker = save["IdlePlayersKey"]["playerDataDic"]["1001"];
  EXPECT_EQ(worker["isPutOnMap"], true);
  EXPECT_EQ(save["IdlePlayersKey"]["playerDataDic"]["1002"]["isPutOnMap"], false) << "the other still waits";
  EXPECT_EQ(Gold(), 5) << "5 for the grass, 30 from the box, 30 paid for the house";

  // The next start: the world comes back as it was left and is saved the same.
  const auto restart = RunToys(Common() + " --frames 120");
  ASSERT_EQ(restart.exitCode, 0) << restart.output;
  const json again = Load("SaveFile.json");
  ASSERT_TRUE(again.is_object());
  for (const char* id : {"ClearItemId_7_5", "ClearItemId_7_6"}) {
    EXPECT_EQ(again["ClearItemsKey"]["clearItemDataDic"][id]["isFinish"], true) << id;
    EXPECT_EQ(again["ClearItemsKey"]["clearItemDataDic"][id]["isRewarded"], true) << id;
  }
  EXPECT_EQ(again["IdleBuildingsKey"]["houseDataDic"]["1"]["isBeingBuilt"], true);
  EXPECT_EQ(again["IdlePlayersKey"]["playerDataDic"]["1001"]["isPutOnMap"], true);
  EXPECT_EQ(again["IdlePlayersKey"]["MaxPlayerId"], 1002);
  EXPECT_EQ(Gold(), 5) << "nothing paid twice, nothing lost";
}

}  // namespace
