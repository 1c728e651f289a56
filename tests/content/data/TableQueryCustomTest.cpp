/*
 * Composes queries on a SQLite configuration database and checks the command text, the bound
 * values, the rows answered and the result cache. The tests go through Query(), which hands back
 * the same object on each call, so a condition set in one statement is still pending in the next.
 * Running a query uses its conditions up, even when it fails. Cache tests set clock->step to
 * decide how long a query appears to take, then compare queriesRun(), which counts trips to the
 * database, with the number of calls made.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/data/TableQueryCustom.h"
#include "engine/console/Console.h"
#include "tests/content/data/ConfigDatabase.h"
#include "world/config/FuncSwitch.h"
#include "world/config/Item.h"
#include "world/config/Level.h"

namespace Kel {
namespace {

class TableQueryCustomTest : public config_test::ConfigDatabaseTest {
 protected:
  // A failed ASSERT in SetUp makes gtest skip the test body, so no query runs without an open
  // database.
  void SetUp() override {
    ConfigDatabaseTest::SetUp();
    DataSqlite::Init(dbPath);
    ASSERT_TRUE(SqliteHelper::DB());
  }
  template <class T>
  static std::vector<int> Ids(const std::vector<std::shared_ptr<const T>>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->id());
    return ids;
  }
};

// Each int64_t or std::string in the braces becomes one bound value: Values({int64_t{7}}) is a
// vector of one element holding 7, not seven elements.
std::vector<SqlValue> Values(std::initializer_list<SqlValue> v) { return v; }

// Each case is composed, inspected as text and values, and only then run, because the run clears
// what was composed.
TEST_F(TableQueryCustomTest, ComposedQueryTexts) {
  struct Case {
    const char* name;
    std::function<void(TableQueryCustom&)> compose;
    const eng::TypeInfo& type;
    // Has one ? per bound value. WhereIn over {2001, 3001, 7} writes (?,?,?), while a literal
    // condition such as "type = 1" stays in the text and binds nothing.
    const char* text;
    // Integers are bound as int64_t, so the int 10003 passed to Where is expected as
    // int64_t{10003}.
    std::vector<SqlValue> values;
    std::vector<int> ids;  // what the packaged rows answer
  } cases[] = {
      {"whole table", [](TableQueryCustom&) {}, Level::StaticType(), "select * from level", {},
       {10001, 10002, 10003, 10004}},
      {"by id", [](TableQueryCustom& q) { q.Where("id = {0}", 10003); }, Level::StaticType(),
       "select * from level where id = ?", Values({int64_t{10003}}), {10003}},
      {"one row", [](TableQueryCustom& q) { q.Where("id = {0}", 7).Limit(1); }, Level::StaticType(),
       "select * from level where id = ? Limit 1", Values({int64_t{7}}), {}},
      {"two-word table", [](TableQueryCustom& q) { q.Where("state = {0}", 1); }, FuncSwitch::StaticType(),
       "select * from func_switch where state = ?", Values({int64_t{1}}), {3}},
      {"code-written condition and a text value",
       [](TableQueryCustom& q) { q.Where("type = 1").And().Where("value = {0}", "5AB4FFFF"); }, Item::StaticType(),
       "select * from item where type = 1 and value = ?", Values({std::string("5AB4FFFF")}), {1002}},
      {"or", [](TableQueryCustom& q) { q.Where("id = 6001").Or().Where("id = {0}", 9001); }, Item::StaticType(),
       "select * from item where id = 6001 or id = ?", Values({int64_t{9001}}), {6001, 9001}},
      {"in", [](TableQueryCustom& q) { q.WhereIn("id", std::vector<int>{2001, 3001, 7}); }, Item::StaticType(),
       "select * from item where id in (?,?,?)", Values({int64_t{2001}, int64_t{3001}, int64_t{7}}), {2001, 3001}},
      {"in after a condition",
       [](TableQueryCustom& q) { q.Where("type = 6").And().WhereIn("unlock", std::vector<int>{2}); },
       Item::StaticType(), "select * from item where type = 6 and unlock in (?)", Values({int64_t{2}}), {6002}},
      {"where-or replaces the condition",
       [](TableQueryCustom& q) { q.Where("type = 99").WhereOr("id", "=", std::vector<int>{1001, 4001}); },
       Item::StaticType(), "select * from item where id = ? or id = ?", Values({int64_t{1001}, int64_t{4001}}),
       {1001, 4001}},
      {"where-and", [](TableQueryCustom& q) { q.WhereAnd("id", ">", std::vector<int>{10001, 10002}); },
       Level::StaticType(), "select * from level where id > ? and id > ?", Values({int64_t{10001}, int64_t{10002}}),
       {10003, 10004}},
      {"order without a condition", [](TableQueryCustom& q) { q.OrderByDesc("id"); }, Level::StaticType(),
       "select * from level Order By id Desc", {}, {10004, 10003, 10002, 10001}},
      {"condition, order, limit",
       [](TableQueryCustom& q) { q.Where("id > {0}", 10001).OrderByDesc("id").Limit(2); }, Level::StaticType(),
       "select * from level where id > ? Order By id Desc Limit 2", Values({int64_t{10001}}), {10004, 10003}},
      {"raw text", [](TableQueryCustom& q) { q.Where("ignored = 1").Exec("select id from level where id < 10003"); },
       Level::StaticType(), "select id from level where id < 10003", {}, {10001, 10002}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken by reference: compose must change the very object that is inspected and run below.
    TableQueryCustom& q = Query();
    c.compose(q);
    // Building the text leaves the conditions pending, otherwise FormAll below would answer the
    // whole table.
    EXPECT_EQ(q.GenerateCommand("*", TableQueryCustom::TableName(c.type)), c.text);
    EXPECT_EQ(q.CommandParameters(), c.values);
    auto rows = q.FormAll(c.type, "*");
    ASSERT_TRUE(rows);
    std::vector<int> ids;
    for (const auto& row : *rows) {
      // The row type is known only at run time here, so id is found by name in the type
      // information and read through its address in the row. The const_cast serves that lookup;
      // nothing is written.
      const eng::FieldInfo* id = c.type.FindField("id");
      ids.push_back(static_cast<int>(id->type.getInt(id->address(const_cast<eng::Serializable*>(row.get())))));
    }
    // Compares order as well as content, which is what proves the Order By cases: level by id Desc
    // must give 10004 before 10003.
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(q.GenerateCommand("*", "t"), "select * from t");  // nothing carried over
  }
}

// A match gives an object with text and number columns filled; no match gives nullptr, not an
// empty object.
TEST_F(TableQueryCustomTest, FromTakesOneRowAndFillsEveryColumn) {
  auto row = Query().Where("id = {0}", 10002).From<Level>("*");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->level(), "idle");
  EXPECT_EQ(row->stepMapArray(), "Squishy#Tape");
  EXPECT_EQ(row->reward(), 20);
  EXPECT_EQ(Query().Where("id = {0}", 1).From<Level>("*"), nullptr);
}

// The values contain quotes and SQL words. Pasted into the text, the first would make the
// condition true for every row; bound, it is a string that no row holds, so the count is 0.
TEST_F(TableQueryCustomTest, ValuesAreBoundNotSpliced) {
  struct Case {
    std::function<void(TableQueryCustom&)> compose;
    // The WhereIn case expects 1 because its ordinary second value, "2", still matches a row.
    size_t rows;
  } cases[] = {
      {[](TableQueryCustom& q) { q.Where("value = {0}", "x' or '1'='1"); }, 0},
      {[](TableQueryCustom& q) { q.WhereIn("value", std::vector<std::string>{"1') or (1=1", "2"}); }, 1},
      {[](TableQueryCustom& q) { q.WhereOr("materials", "=", std::vector<std::string>{"'' or 1=1 --"}); }, 0},
  };
  for (const Case& c : cases) {
    c.compose(Query());
    EXPECT_EQ(Query().FromAll<Item>("*").size(), c.rows);
  }
}

TEST_F(TableQueryCustomTest, AFailedQueryLeavesNoConditionBehind) {
  eng::ConsoleCapture capture;
  // TryFromAll tells a failure (no value) from a query that matched nothing (an empty list).
  auto failed = Query().Where("nonsense = {0}", 1).Limit(1).TryFromAll<Level>("*");
  EXPECT_FALSE(failed.has_value());
  EXPECT_TRUE(capture.Contains("Sqlite query failed: select * from level where nonsense = ? Limit 1"));
  EXPECT_EQ(Query().where(), "");
  EXPECT_EQ(Query().limit(), "");
  // All four rows come back, so neither the bad condition nor Limit 1 survived the failure.
  EXPECT_EQ(Query().FromAll<Level>("*").size(), 4u);
}

TEST_F(TableQueryCustomTest, QuickQueriesAreCachedFromTheirSixthRun) {
  eng::ConsoleCapture capture;
  std::vector<std::shared_ptr<const Level>> first;
  for (int run = 1; run <= 8; ++run) {
    auto rows = Query().Where("id = {0}", 10001).FromAll<Level>("*");
    ASSERT_EQ(rows.size(), 1u);
    // Rows read afresh would be new objects, so equal pointers in runs 7 and 8 prove that they are
    // the stored rows of run 6.
    if (run == 6) first = rows;
    if (run > 6) {
      EXPECT_EQ(rows[0], first[0]) << "run " << run << " is served from the cache";
    }
  }
  EXPECT_EQ(Query().queriesRun(), 6);
  EXPECT_EQ(Query().cachedResultCount(), 1u);
  EXPECT_TRUE(capture.Contains("【添加缓存】 select * from level where id = ?"));

  // Another bound value, other spacing or letter case: other entries.
  Query().Where("id = {0}", 10002).FromAll<Level>("*");
  Query().Where("id  = {0}", 10001).FromAll<Level>("*");
  Query().Where("ID = {0}", 10001).FromAll<Level>("*");
  // Six runs above plus three here. SQLite takes ID and id for the same column, but the cache goes
  // by the text as written.
  EXPECT_EQ(Query().queriesRun(), 9);
}

TEST_F(TableQueryCustomTest, SlowQueriesAreCachedAtOnce) {
  clock->step = 0.06;  // every query appears to take 0.06 s
  Query().FromAll<Item>("*");
  Query().FromAll<Item>("*");
  EXPECT_EQ(Query().queriesRun(), 1);

  // Now below the time trigger, and three runs are too few for the count trigger: 1 + 3 = 4 runs,
  // and only the item result stays cached.
  clock->step = 0.02;
  for (int i = 0; i < 3; ++i) Query().FromAll<Level>("*");
  EXPECT_EQ(Query().queriesRun(), 4);
  EXPECT_EQ(Query().cachedResultCount(), 1u);
}

TEST_F(TableQueryCustomTest, AQueryTakingExactlyTheTriggerTimeIsCached) {
  // 0.05f widened to double is slightly more than 0.05, so a comparison made in double would find
  // this query too quick.
  SqliteHelper::SetSqlCacheTrigger(5, 0.05f);
  clock->step = 0.05;
  Query().FromAll<Item>("*");
  Query().FromAll<Item>("*");
  EXPECT_EQ(Query().queriesRun(), 1);
}

TEST_F(TableQueryCustomTest, TwoValueListsNeverShareACacheEntry) {
  clock->step = 0.06;  // every result is cached at once
  const std::string unit = std::string(1, '\x1f') + "t";  // what separated values in a key
  auto query = [&](const std::string& a, const std::string& b) {
    return Query().Where("value = {0}", a).Or().Where("value = {0}", b).FromAll<Item>("*").size();
  };
  // Joined with the separator, both lists would read FF5A5AFF, y, z under the same command text. A
  // key built that way would give the second query the first one's empty result.
  EXPECT_EQ(query("FF5A5AFF" + unit + "y", "z"), 0u);
  EXPECT_EQ(query("FF5A5AFF", "y" + unit + "z"), 1u) << "served the other list's rows";
  EXPECT_EQ(Query().queriesRun(), 2);
}

TEST_F(TableQueryCustomTest, TriggersOfZeroTurnTheCacheOff) {
  SqliteHelper::SetSqlCacheTrigger(0, 0);
  // One second and ten runs would pass a trigger of zero if it were compared as a number; zero has
  // to mean off.
  clock->step = 1.0;
  for (int i = 0; i < 10; ++i) Query().FromAll<Level>("*");
  EXPECT_EQ(Query().queriesRun(), 10);
  EXPECT_EQ(Query().cachedResultCount(), 0u);
}

TEST_F(TableQueryCustomTest, CachedRowsAreSharedReadOnly) {
  // Six runs put the result in the cache, so both lists below are served from it and point at the
  // same row objects.
  for (int i = 0; i < 6; ++i) Query().FromAll<Level>("*");
  auto a = Query().FromAll<Level>("*");
  auto b = Query().FromAll<Level>("*");
  EXPECT_EQ(a[0], b[0]);
  // Checked at compile time: callers share these rows, so a writable one would let one caller
  // change what the others see.
  static_assert(std::is_const_v<std::remove_reference_t<decltype(*a[0])>>);
  a.clear();  // the caller's list is its own
  EXPECT_EQ(Query().FromAll<Level>("*").size(), 4u);
}

}  // namespace
}  // namespace Kel
