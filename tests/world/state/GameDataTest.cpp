/*
 * Checks the player's progress and belongings as GameData holds them: the defaults, the choice of
 * the level id, materials, new-item marks and change notices. A setter is followed through to its
 * effects, which are the value read back, the preference, the mirror in SaveMgr and the event
 * caught by a probe. GameData takes its values from the preferences when its instance is built, so
 * a test that plants a preference must call ResetForTests or Restart before it reads through
 * data().
 */
#include <limits>

#include "core/data/Currency.h"
#include "engine/scene/GameObject.h"
#include "screens/ads/GameSdkCenter.h"
#include "screens/analytics/LumeretAnalysis.h"
#include "tests/world/GameStateFixture.h"
#include "world/saves/SaveMgr.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

using state_test::CrossProbe;
using state_test::GameProbe;

class GameDataTest : public state_test::GameStateTest {
 protected:
  // The scene's service centre with the maker's adapter set to a level-random type.
  void SetLevelRandom(LevelRandomType type) {
    eng::GameObject* go = eng::GameObject::Create("GameSdkCenter");
    auto* analysis = go->AddComponent<AnalysisManager>();
    auto* lumeret = go->AddComponent<LumeretAnalysis>();
    lumeret->IsRandomLevel = type;
    // The random type is reached through a chain: the service centre points to the analysis
    // manager, whose list holds the adapter. All three components sit on one object.
    analysis->analysesList.emplace_back(lumeret);
    go->AddComponent<GameSdkCenter>()->analysisMgr = eng::Ref<AnalysisManager>(analysis);
  }
  // Fetched anew on each call, so that a test does not keep a reference to an instance that a
  // restart or reset has replaced.
  GameData& data() { return GameData::Instance(); }
};

TEST_F(GameDataTest, AFreshInstallStartsAtTheFirstLevel) {
  // Must exist before the first data() call, because building the instance is what sends the
  // notice.
  GameProbe preference("localPreferenceNotify");
  EXPECT_EQ(data().GetCurId(), 1);
  EXPECT_EQ(data().PlayerLevel(), 1);
  EXPECT_EQ(data().WoodNumber(), 0);
  EXPECT_EQ(data().StoneNumber(), 0);
  EXPECT_TRUE(data().OwnItemType().empty());
  EXPECT_EQ(data().GetCurSkinId(), "0|0|0|0");
  EXPECT_EQ(data().GetCurrSmallLv(), 1);
  EXPECT_EQ(data().GetChestOrder(), 2);
  EXPECT_EQ(data().GetCurCurrency(), Currency{});
  EXPECT_EQ(preference.count(), 1u) << "the base data announces the stored preferences";
  // Asking changes the answer: the first call returns true and uses it up, the second returns
  // false.
  EXPECT_TRUE(data().IsFirstRunGame());
  EXPECT_FALSE(data().IsFirstRunGame());
}

TEST_F(GameDataTest, ValuesSurviveARestart) {
  data().SetCurId(4);
  data().SetPlayerLevel(3);
  data().SetWoodNumber(7);
  data().SetCurSkinId("1|2|0|0");
  data().SetLuckyOrder(5);
  data().AddPlayerMaterials(EMaterialsType::KItemType, 0, 12);
  Restart();
  EXPECT_EQ(data().GetCurId(), 4);
  EXPECT_EQ(data().PlayerLevel(), 3);
  EXPECT_EQ(data().WoodNumber(), 7);
  EXPECT_EQ(data().GetCurSkinId(), "1|2|0|0");
  EXPECT_EQ(data().GetLuckyOrder(), 5);
  EXPECT_EQ(data().OwnItemType(), std::vector<int>{12});
  EXPECT_TRUE(data().IsNewItem(12));
  EXPECT_EQ(prefs().GetInt("playerLevel"), 3);
}

// cur, random type, stored round flag and level index before the call, and the answer.
struct LevelCase {
  int curId;
  LevelRandomType type;
  int storedLevelId;  // -1: none stored
  // The full config id, which is 10000 plus the level index.
  int expected;
  int roundFlagAfter;
};

// Up to the table's 5 rows the current id is the index itself. Beyond them kNormal wraps round: 7
// gives (7 - 1) % 5 + 1 = 2 and 10 gives (10 - 1) % 5 + 1 = 5. kRandom uses the stored index
// instead, or 0 if there is none, and sets roundFlag.
TEST_F(GameDataTest, TheLevelIdFollowsTheTableThenItsRule) {
  const LevelCase cases[] = {
      {3, LevelRandomType::kRandom, -1, 10003, 0},
      {5, LevelRandomType::kRandom, -1, 10005, 0},
      {6, LevelRandomType::kRandom, -1, 10000, 1},  // past the table, no index stored yet
      {6, LevelRandomType::kRandom, 4, 10004, 1},   // past the table: the stored index stays
      {7, LevelRandomType::kNormal, -1, 10002, 0},  // the levels cycle
      {10, LevelRandomType::kNormal, -1, 10005, 0},
  };
  for (const LevelCase& c : cases) {
    UseLevels(5);
    // Removes the roundFlag and levelId of the previous case. The reset below has to come after
    // the preferences are in place, or the new instance could start from old values.
    prefs().DeleteAll();
    if (c.storedLevelId >= 0) prefs().SetInt("levelId", c.storedLevelId);
    GameData::ResetForTests();
    // The kRandom cases add no service centre and still expect the random rule.
    if (c.type == LevelRandomType::kNormal) SetLevelRandom(LevelRandomType::kNormal);
    data().SetCurId(c.curId);
    EXPECT_EQ(data().GetConfigId(false), c.expected) << "cur " << c.curId;
    EXPECT_EQ(prefs().GetInt("roundFlag", 0), c.roundFlagAfter) << "cur " << c.curId;
    EXPECT_EQ(LumeretAnalysis::LevelId, c.expected - 10000) << "the maker's adapter hears the index";
    Restart();
  }
}

TEST_F(GameDataTest, PastTheTableTheNextLevelIsDrawnAnew) {
  UseLevels(5);
  data().SetCurId(9);
  EXPECT_EQ(data().GetConfigId(false), 10000);
  // Drawn indexes start at 1, so 0 cannot collide with the first draw.
  int last = 0;
  // With 5 levels a plain random draw repeats one time in five, so the 19 comparisons of
  // neighbours would miss a faulty rule in only about 1.4 percent of runs.
  for (int i = 0; i < 20; ++i) {
    const int index = data().GetConfigId(true) - 10000;
    EXPECT_GE(index, 1);
    EXPECT_LE(index, 5);
    EXPECT_NE(index, last) << "never the same level twice in a row";
    EXPECT_EQ(prefs().GetInt("levelId"), index);
    last = index;
  }
  // With a single row the ban on repeats cannot hold; the call must still return and not go on
  // looking for a different level.
  UseLevels(1);
  EXPECT_EQ(data().GetConfigId(true), 10001) << "one row leaves no choice";
}

TEST_F(GameDataTest, MaterialsChangeAndAreAnnounced) {
  CrossProbe changed("ChangMaterialsNumber");
  // For items the second argument is the amount and the third the item id, so this adds item 3
  // twice. Owned ids are stored with an underscore in front, new ones with a bar behind.
  data().AddPlayerMaterials(EMaterialsType::KItemType, 1, 3);
  data().AddPlayerMaterials(EMaterialsType::KItemType, 1, 3);
  EXPECT_EQ(data().itemTypeText(), "_3") << "owned once";
  EXPECT_EQ(data().newItemsText(), "3|");
  EXPECT_EQ(prefs().GetString("playerItemTypeList"), "_3");
  EXPECT_EQ(SaveMgr::Instance().m_dataString.at("playerItemTypeList"), "_3");
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KItemType, 3), 1);
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KItemType, 4), 0);
  ASSERT_EQ(changed.count(), 2u) << "announced also when nothing changed";
  EXPECT_EQ(changed.last<EMaterialsType>(), EMaterialsType::KItemType);

  data().SetWoodNumber(4);
  // 4 - 10 would be -6, but wood stops at 0.
  data().AddPlayerMaterials(EMaterialsType::KWood, -10, 0);
  EXPECT_EQ(data().WoodNumber(), 0);
  // The fallback of -1 shows that the 0 was really written and is not just a missing key.
  EXPECT_EQ(prefs().GetInt("playerWoodNum", -1), 0);
  data().AddPlayerMaterials(EMaterialsType::KStone, std::numeric_limits<int>::max(), 0);
  // Adding 5 to the largest int would overflow, so the sum has to stop at the maximum.
  data().AddPlayerMaterials(EMaterialsType::KStone, 5, 0);
  EXPECT_EQ(data().StoneNumber(), std::numeric_limits<int>::max()) << "no wrap-around";
  EXPECT_TRUE(data().JudgePlayerMaterials(RewardItem{EMaterialsType::KStone, 1000, 0}));
  EXPECT_FALSE(data().JudgePlayerMaterials(EMaterialsType::KWood, 1, 0));

  GameProbe currency("currencyChangeNotify");
  data().AddPlayerMaterials(RewardItem{EMaterialsType::KGold, 50, 0});
  data().AddPlayerMaterials(EMaterialsType::KGold, -80, 0);
  // 50 - 80 = -30: unlike wood, gold may go below zero in this call.
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KGold, 0), -30) << "gold is not clamped here";
  EXPECT_EQ(currency.count(), 2u);
  EXPECT_EQ(changed.last<EMaterialsType>(), EMaterialsType::KGold);
  EXPECT_EQ(data().GetPlayerMaterials(EMaterialsType::KNone, 0), 0);
}

TEST_F(GameDataTest, OwnedItemsSkipPiecesThatAreNoNumbers) {
  // Splitting at the underscores gives 3, x, 7, an empty piece, -2 and 8y. A piece counts only if
  // all of it is a number, so 8y is dropped and not read as 8.
  prefs().SetString("playerItemTypeList", "_3_x_7__-2_8y");
  Restart();
  EXPECT_EQ(data().OwnItemType(), (std::vector<int>{3, 7, -2}));
}

TEST_F(GameDataTest, NewItemMarksAreWholeEntries) {
  struct Case {
    std::string text;
    int remove;
    std::string after;
  };
  // A plain text search would fail here: cutting the characters of entry 5 out of the single entry
  // 15 would leave a stray 1. Ids of 0 or below leave the text alone.
  const Case cases[] = {
      {"15|5|", 5, "15|"},   {"15|5|", 15, "5|"},  {"15|", 5, "15|"},   {"5|15|", 5, "15|"},
      {"3|7|", 0, "3|7|"},   {"3|7|", -3, "3|7|"}, {"115|5|", 15, "115|5|"},
  };
  for (const Case& c : cases) {
    prefs().SetString("playerNewItems", c.text);
    GameData::ResetForTests();
    data().RemoveNewItem(c.remove);
    EXPECT_EQ(data().newItemsText(), c.after) << c.text << " - " << c.remove;
  }
  prefs().SetString("playerNewItems", "15|");
  GameData::ResetForTests();
  EXPECT_TRUE(data().IsNewItem(15));
  EXPECT_FALSE(data().IsNewItem(5));
  EXPECT_FALSE(data().IsNewItem(1));
  // 15 is already marked and 0 is no valid id, so only the 5 is appended.
  data().AddNewItem(15);
  data().AddNewItem(0);
  data().AddNewItem(5);
  EXPECT_EQ(data().newItemsText(), "15|5|");
  EXPECT_EQ(prefs().GetString("playerNewItems"), "15|5|");
}

TEST_F(GameDataTest, ChangesAreAnnouncedOnTheirBuses) {
  CrossProbe upgrade("PlayerUpgradeEnvet");
  GameProbe nick("nickNameChangeNotify");
  GameProbe small("slvChangeNotify");
  data().SetPlayerLevel(2);
  EXPECT_EQ(upgrade.count(), 1u);
  EXPECT_FALSE(upgrade.payloads[0].has_value()) << "no payload";
  EXPECT_EQ(SaveMgr::Instance().m_dataInt.at("playerLevel"), 2) << "mirrored for the save file";
  data().SetNickName("小熊");
  EXPECT_EQ(nick.last<std::string>(), "小熊");
  EXPECT_EQ(prefs().GetString("nickName"), "小熊");
  data().SetCurrSmallLv(4);
  EXPECT_EQ(small.last<int>(), 4);
  EXPECT_EQ(prefs().GetInt("curSmallLv"), 4);
  // Setters without a notice of their own must not set off the upgrade event.
  data().SetWoodNumber(3);
  data().SetPic("a");
  EXPECT_EQ(upgrade.count(), 1u) << "no other change is announced";
}

TEST_F(GameDataTest, TheTimeStampsMeasureAnInterval) {
  data().RecordBeginTime();
  // Moves the fixture's clock by hand, so 2.5 seconds pass without waiting and the result is
  // exactly 2500 ms.
  clock->Advance(2.5);
  data().RecordOverTime();
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(data().GetIntervalTime()).count(), 2500);
}

}  // namespace
}  // namespace Kel
