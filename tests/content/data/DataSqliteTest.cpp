/*
 * Follows the configuration database through opening, pausing, resuming and content updates.
 * DataSqlite holds the open connection, and SqliteHelper::DB hands out the service over it, which
 * stays in place, closed, after a Close until the next Init brings a new one. The path given to
 * Init decides how it opens: a file inside the package is copied out first, and a plain file is
 * opened where it is. The package cases therefore install a package before asking PathHelper for
 * the path.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include "content/data/DataSqlite.h"
#include "content/data/SqliteHelper.h"
#include "core/paths/PathHelper.h"
#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "tests/content/data/ConfigDatabase.h"
#include "world/config/Level.h"

namespace Kel {
namespace {

class DataSqliteTest : public config_test::ConfigDatabaseTest {
 protected:
  // The path service is reset while the engine and the scratch folder still exist. The base
  // TearDown must be called by hand, since this override hides it.
  void TearDown() override {
    PathHelper::ResetForTests();
    ConfigDatabaseTest::TearDown();
  }
  // The query is the same on each call, so repeated calls on one service can be answered from its
  // cache.
  size_t LevelRows() { return SqliteHelper::DB()->TableRuntime().FromAll<Level>("*").size(); }

  // An installed package holding Settings/config.db, and the path service over it.
  std::string InstallPackage(const std::string& dbFile) {
    const std::string package = (folder / "toys.pkg").string();
    const std::string bytes = config_test::ReadFile(dbFile);
    int error = 0;
    zip_t* archive = zip_open(package.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    // With 0 as the last argument libzip neither copies nor frees the buffer. It reads the bytes
    // only in zip_close, so they must stay alive until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    EXPECT_GE(zip_file_add(archive, "assets/Settings/config.db", source, ZIP_FL_ENC_UTF_8), 0);
    EXPECT_EQ(zip_close(archive), 0);
    engine->platform().SetPackagePath(package);
    // The path service is started afresh after the package path is set, so no look-up made earlier
    // is still remembered.
    PathHelper::ResetForTests();
    PathHelper::Init(EnumI18nType::kDefault);
    return package;
  }
};

TEST_F(DataSqliteTest, BeforeAnyOpenThereIsNoService) {
  eng::ConsoleCapture capture;
  EXPECT_EQ(SqliteHelper::DB(), nullptr);
  EXPECT_TRUE(capture.Contains("Sql加载失败，请检查!"));
}

TEST_F(DataSqliteTest, OpensReadOnlyOnceUntilClosed) {
  eng::ConsoleCapture capture;
  DataSqlite::Init(dbPath);
  auto service = SqliteHelper::DB();
  ASSERT_TRUE(service);
  EXPECT_FALSE(service->IsClose());
  EXPECT_EQ(service->DBPath(), dbPath);
  DataSqlite::Init(dbPath);  // already open: nothing happens
  EXPECT_EQ(SqliteHelper::DB(), service);
  int opens = 0;
  // Each matching line adds one, so a second real open would bring the count to 2.
  for (const auto& line : capture.lines()) opens += line.text.find("Sqlite open data PATH: " + dbPath) != std::string::npos;
  EXPECT_EQ(opens, 1);
  EXPECT_TRUE(capture.Contains("dataSqlitePath: " + dbPath));
  EXPECT_TRUE(capture.Contains("dataSqliteFinalPath: " + dbPath));

  // CreateTable drops an existing table, so the four rows read next also show that the refused
  // call did no harm.
  EXPECT_FALSE(service->CreateTable<Level>());  // the game's connection is read-only
  EXPECT_EQ(LevelRows(), 4u);
}

TEST_F(DataSqliteTest, PauseClosesAndResumeOpensWithAnEmptyCache) {
  DataSqlite::Init(dbPath);
  for (int i = 0; i < 7; ++i) LevelRows();
  auto before = SqliteHelper::DB();
  // Seven calls make six queries: the seventh is answered from the cache.
  EXPECT_EQ(before->TableRuntime().queriesRun(), 6);

  eng::ConsoleCapture capture;
  DataSqlite::Close();  // the application pauses
  EXPECT_TRUE(capture.Contains("Sqlite close data PATH: " + dbPath + " cost:"));
  EXPECT_EQ(DataSqlite::DB(), nullptr);
  EXPECT_EQ(SqliteHelper::DB(), before);  // the old service stays, closed
  EXPECT_TRUE(before->IsClose());
  EXPECT_EQ(LevelRows(), 4u);  // still cached in the old composer
  // This query has not run before, so it needs the connection. The missing value means that it
  // failed, while an empty list would mean that no row matched.
  EXPECT_FALSE(before->TableRuntime().Where("id = {0}", 1).TryFromAll<Level>("*").has_value());
  DataSqlite::Close();  // closing twice is harmless

  DataSqlite::Init(dbPath);  // the application resumes
  auto after = SqliteHelper::DB();
  ASSERT_NE(after, before);
  EXPECT_FALSE(after->IsClose());
  EXPECT_EQ(after->TableRuntime().cachedResultCount(), 0u);
  for (int i = 0; i < 7; ++i) LevelRows();
  EXPECT_EQ(after->TableRuntime().queriesRun(), 6);  // six runs again before the cache answers
}

TEST_F(DataSqliteTest, AMissingFileLeavesTheDatabaseClosed) {
  eng::ConsoleCapture capture;
  DataSqlite::Init((folder / "nothing.db").string());
  EXPECT_EQ(DataSqlite::DB(), nullptr);
  EXPECT_TRUE(capture.Contains("Sqlite open failed"));
  // No service was opened earlier in this case, so there is no old one to hand out, unlike after a
  // Close.
  EXPECT_EQ(SqliteHelper::DB(), nullptr);
}

TEST_F(DataSqliteTest, ThePackagedDatabaseIsCopiedOutOnEveryOpen) {
  InstallPackage(dbPath);
  const std::string packaged = PathHelper::FullPathForFileName("Settings/config.db").FullPath();
  // The "!/" in the path shows that the file lies inside the package, which SQLite can't open in
  // place. Init then opens the copy, and s_path names that copy.
  ASSERT_NE(packaged.find("!/assets/Settings/config.db"), std::string::npos) << packaged;

  DataSqlite::Init(packaged);
  const std::string copy = PathHelper::DataPath() + DataSqlite::kPackagedCopyName;
  EXPECT_EQ(DataSqlite::s_path(), copy);
  EXPECT_EQ(config_test::ReadFile(copy), config_test::ReadFile(dbPath));
  EXPECT_EQ(LevelRows(), 4u);

  DataSqlite::Close();
  // With the copy removed, its return after the next Init shows that it was written again.
  std::filesystem::remove(copy);
  DataSqlite::Init(packaged);  // a resume copies again
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(LevelRows(), 4u);
}

TEST_F(DataSqliteTest, ADatabaseFromAContentUpdateIsNeverOverwritten) {
  InstallPackage(dbPath);
  const std::string packaged = PathHelper::FullPathForFileName("Settings/config.db").FullPath();
  // A content update places its own database under the data folder.
  const std::string updated = PathHelper::DataPath() + "Settings/config.db";
  // One row here against four in the packaged database tells which of the two answered.
  config_test::BuildDatabase(updated, "CREATE TABLE level (id integer); INSERT INTO level VALUES (1);");
  const std::string updatedBytes = config_test::ReadFile(updated);

  DataSqlite::Init(packaged);  // a look-up made before the update still names the package
  EXPECT_EQ(config_test::ReadFile(updated), updatedBytes);
  DataSqlite::Close();

  PathHelper::PurgeCachedEntries();  // as after an update: the data folder's copy wins
  const std::string resolved = PathHelper::FullPathForFileName("Settings/config.db").FullPath();
  EXPECT_EQ(resolved, updated);
  DataSqlite::Init(resolved);
  // This path is outside the package, so the file is opened in place and no copy is made.
  EXPECT_EQ(DataSqlite::s_path(), updated);
  EXPECT_EQ(LevelRows(), 1u);
  EXPECT_EQ(config_test::ReadFile(updated), updatedBytes);
}

TEST_F(DataSqliteTest, WritesWorkOnAWritableConnection) {
  std::string error;
  auto connection = SqliteConnection::Open((folder / "tool.db").string(),
                                           SqliteConnection::kReadWrite | SqliteConnection::kCreate, error);
  ASSERT_TRUE(connection) << error;
  SQLiteService service(connection);
  ASSERT_TRUE(service.CreateTable<Level>());
  Level a, b;
  a.SetId(1);
  // The quote would end a string literal early if the insert pasted values into the SQL as they
  // are.
  a.SetLevel("it's");
  b.SetId(2);
  b.SetStepMapArray("a#b");
  ASSERT_TRUE(service.InsertAll<Level>({a, b}));
  auto rows = service.TableRuntime().FromAll<Level>("*");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->level(), "it's");
  EXPECT_EQ(rows[1]->stepMapArray(), "a#b");
  ASSERT_TRUE(service.CreateTable<Level>());  // drops what was there
  EXPECT_TRUE(service.TableRuntime().FromAll<Level>("*").empty());
}

}  // namespace
}  // namespace Kel
