/*
 * Reads the config tables out of the built package instead of a test database, and compiles to no
 * test at all when TOYS_PACKAGE_PATH is undefined. Log, paths, SQLite and the config pool are
 * process-wide, so they are reset before the engine is made and again at the end.
 */
#include <gtest/gtest.h>

#include "core/config/ConfigPool.h"
#include "core/paths/PathHelper.h"
#include "engine/platform/Platform.h"
#include "tests/content/data/ConfigDatabase.h"
#include "tests/core/data/DataTestSupport.h"
#include "world/config/FuncSwitchConfig.h"
#include "world/config/LevelConfig.h"

namespace Kel {
namespace {

#ifdef TOYS_PACKAGE_PATH
// The installed package the build makes: its Settings/config.db opens through the path
// search as the start-up opens it, and the tables read from it.
TEST(PackagedConfigTest, TheBuiltPackageCarriesTheTables) {
  data_test::ScratchFolder folder("packaged-config");
  Log::ResetForTests();
  PathHelper::ResetForTests();
  SqliteHelper::Reset();
  ConfigPool::ClearCache();
  {
    // The engine lives only inside this block: database and tables are dropped before it goes,
    // paths and log after it.
    eng::Engine::Options options;
    options.persistentDataPath = folder.path() / "persistent";
    eng::Engine engine(options);
    engine.platform().SetPackagePath(TOYS_PACKAGE_PATH);
    PathHelper::Init(EnumI18nType::kDefault);

    const std::string path = PathHelper::FullPathForFileName("Settings/config.db").FullPath();
    ASSERT_FALSE(path.empty());
    DataSqlite::Init(path);
    auto switches = ConfigPool::Get<FuncSwitchConfig>();
    ASSERT_TRUE(switches);
    // One matching row is enough, wherever it stands in the table.
    bool valid = false;
    for (const auto& row : switches->datas) valid |= row->enumType == 3 && row->state == 1;
    EXPECT_TRUE(valid) << "the game may be entered";
    auto levels = ConfigPool::Get<LevelConfig>();
    ASSERT_TRUE(levels);
    EXPECT_FALSE(levels->datas.empty());
    EXPECT_EQ(levels->datas.front()->id, 10001);

    SqliteHelper::Reset();
    ConfigPool::ClearCache();
  }
  PathHelper::ResetForTests();
  Log::ResetForTests();
}
#endif

}  // namespace
}  // namespace Kel
