/*
 * Reads the config tables through ConfigPool from a test database and checks caching, parsing,
 * lookups by id and failures. The pool and the database connection are shared by the whole
 * process, so each test starts with an emptied pool and a freshly opened database. Get loads a
 * table on the first request and hands out the same object afterwards, while a failed load gives
 * null and leaves no entry.
 */
#include <gtest/gtest.h>

#include "core/config/ConfigPool.h"
#include "engine/console/Console.h"
#include "tests/content/data/ConfigDatabase.h"
#include "world/config/FuncSwitchConfig.h"
#include "world/config/GlobalConfig.h"
#include "world/config/ItemConfig.h"
#include "world/config/LevelConfig.h"
#include "world/config/LoginConfig.h"

namespace Kel {
namespace {

class ConfigTablesTest : public config_test::ConfigDatabaseTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, since dbPath comes from it and Init reads it below.
    ConfigDatabaseTest::SetUp();
    ConfigPool::ClearCache();
    DataSqlite::Init(dbPath);
  }
  void TearDown() override {
    ConfigPool::ClearCache();
    ConfigDatabaseTest::TearDown();
  }
};

TEST_F(ConfigTablesTest, TablesAreCachedUnderTheirKeys) {
  auto switches = ConfigPool::Get<FuncSwitchConfig>();
  auto levels = ConfigPool::Get<LevelConfig>();
  ASSERT_TRUE(switches && levels);
  for (const char* key : {"funcswitch", "level"}) EXPECT_TRUE(ConfigPool::Contains(key)) << key;
  EXPECT_FALSE(ConfigPool::Contains("func_switch"));
  // Counted after both tables are loaded, so an unchanged count after the next Get shows that the
  // pool answered it.
  const int runs = Query().queriesRun();
  EXPECT_EQ(ConfigPool::Get<LevelConfig>(), levels);
  EXPECT_EQ(Query().queriesRun(), runs);  // no second read
  EXPECT_TRUE(ConfigPool::Get<ItemConfig>());
  EXPECT_TRUE(ConfigPool::Get<GlobalConfig>());
  EXPECT_TRUE(ConfigPool::Get<LoginConfig>());
  for (const char* key : {"item", "global", "login"}) EXPECT_TRUE(ConfigPool::Contains(key)) << key;
}

TEST_F(ConfigTablesTest, EveryRowInDatabaseOrderParsed) {
  auto levels = ConfigPool::Get<LevelConfig>();
  // The two lists run in parallel: index 2 is the same row in both, split at '#' in datas and as
  // the raw text in sqlDatas.
  ASSERT_EQ(levels->datas.size(), 4u);
  ASSERT_EQ(levels->sqlDatas.size(), 4u);
  EXPECT_EQ(levels->datas[0]->id, 10001);
  EXPECT_EQ(levels->datas[3]->id, 10004);
  EXPECT_EQ(levels->datas[2]->stepMapArray, (std::vector<std::string>{"Squishy", "Tape", "CandyFloss"}));
  EXPECT_EQ(levels->sqlDatas[2]->stepMapArray(), "Squishy#Tape#CandyFloss");

  auto switches = ConfigPool::Get<FuncSwitchConfig>();
  ASSERT_EQ(switches->datas.size(), 5u);
  EXPECT_EQ(switches->datas[2]->enumType, 3);
  EXPECT_EQ(switches->datas[2]->state, 1);
  EXPECT_EQ(switches->datas[2]->module, "game may be entered");

  auto items = ConfigPool::Get<ItemConfig>();
  ASSERT_FALSE(items->datas.empty());
  EXPECT_EQ(items->datas[0]->type, 1);
  EXPECT_EQ(items->datas[0]->materials, "FF5A5AFF");
}

TEST_F(ConfigTablesTest, StepMapsKeepEmptyPieces) {
  // One piece more than there are separators: "a#b##c" has three and gives four pieces, the third
  // empty. Empty text gives one empty piece, not an empty list.
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {{"a#b##c", {"a", "b", "", "c"}}, {"", {""}}, {"#", {"", ""}}, {"one", {"one"}}};
  for (const Case& c : cases) {
    Level row;
    row.SetStepMapArray(c.text);
    EXPECT_EQ(row.parse()->stepMapArray, c.pieces) << c.text;
  }
}

TEST_F(ConfigTablesTest, LookupsById) {
  eng::ConsoleCapture capture;
  auto level = LevelConfig::GetLevelByID(10002);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->level, "idle");
  EXPECT_EQ(level->reward, 20);
  // An id without a row gives null and logs no failure, which the capture confirms at the end.
  EXPECT_EQ(ItemConfig::GetItemByID(12345), nullptr);
  EXPECT_EQ(ItemConfig::GetItemByID(2001)->value, "TapeBody_Bear");
  EXPECT_EQ(GlobalConfig::GetGlobalByID(10005)->value, 2);
  EXPECT_EQ(FuncSwitchConfig::GetFuncSwitchByID(3)->enumType, 3);
  EXPECT_EQ(LoginConfig::GetLoginByID(1)->levelId, 10001);
  EXPECT_FALSE(capture.Contains("failed"));
}

TEST_F(ConfigTablesTest, ADatabaseFailureIsNotCached) {
  DataSqlite::Close();
  eng::ConsoleCapture capture;
  EXPECT_EQ(ConfigPool::Get<LevelConfig>(), nullptr);
  EXPECT_TRUE(capture.Contains("Sqlite query failed"));
  // A null kept under the key would make the reload below fail too.
  EXPECT_FALSE(ConfigPool::Contains("level"));
  EXPECT_EQ(LevelConfig::GetLevelByID(10001), nullptr);

  DataSqlite::Init(dbPath);  // back after a resume: the next request loads
  auto levels = ConfigPool::Get<LevelConfig>();
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->datas.size(), 4u);
}

TEST_F(ConfigTablesTest, NoDatabaseAtAll) {
  // Unlike Close above, this leaves no helper to query, and another message is logged.
  SqliteHelper::Reset();
  eng::ConsoleCapture capture;
  EXPECT_EQ(ConfigPool::Get<ItemConfig>(), nullptr);
  EXPECT_TRUE(capture.Contains("Sql加载失败，请检查!"));
  EXPECT_EQ(GlobalConfig::GetGlobalByID(10005), nullptr);
}

}  // namespace
}  // namespace Kel
