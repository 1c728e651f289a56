/*
 * Runs game state tests over a real folder on disk with a hand-driven clock. Construction makes an
 * empty folder and calls Start; destruction calls Stop and deletes the folder. In between, Restart
 * shows what survives in files and preferences while the engine and the process-wide services are
 * rebuilt. A level table set through UseLevels is kept as SQL text, so each later Start can build
 * the config database again.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/data/DataSqlite.h"
#include "content/data/SqliteHelper.h"
#include "core/app/ResetCoreServicesForTests.h"
#include "core/config/ConfigPool.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/events/GameCtxEvtManager.h"
#include "engine/console/Console.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "screens/analytics/AnalysisManager.h"
#include "tests/content/data/ConfigDatabase.h"
#include "tests/support/BusProbe.h"
#include "tests/support/StartEngine.h"

namespace state_test {

// One run of the game over a data folder that outlives it: Restart ends the run as a quit
// does (preferences saved, every service forgotten) and starts the next over the same
// folder.
class GameStateTest : public ::testing::Test {
 protected:
  GameStateTest() {
    // The process id keeps test processes running side by side apart, and the counter does so for
    // tests within one process, as in toys-state-4711-0 and toys-state-4711-1.
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("toys-state-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so whatever an earlier process left under this name is
    // cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Start();
  }
  ~GameStateTest() override {
    Stop();
    // With an error code, remove_all reports a failed delete instead of throwing, and an exception
    // leaving a destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void Start() {
    Kel::ResetCoreServicesForTests();
    Kel::AnalysisManager::ResetForTests();
    Kel::ConfigPool::ClearCache();
    Kel::SqliteHelper::Reset();
    clock = std::make_shared<eng::ManualClock>();
    engine = test_support::StartEngine(clock, folder);
    // Still empty during the constructor's Start, so a test has no config database until it calls
    // UseLevels.
    if (!levelsSql.empty()) {
      config_test::BuildDatabase((folder / "config.db").string(), levelsSql);
      Kel::DataSqlite::Init((folder / "config.db").string());
    }
  }
  void Stop() {
    // Makes a second Stop do nothing, since the engine is null after the first.
    if (!engine) return;
    // Has to come first, while the engine that holds the preferences still exists.
    engine->prefs().Save();
    Kel::ConfigPool::ClearCache();
    Kel::SqliteHelper::Reset();
    Kel::ResetCoreServicesForTests();
    Kel::AnalysisManager::ResetForTests();
    engine.reset();
  }
  void Restart() {
    Stop();
    Start();
  }
  // A level table of `rows` rows, ids 10001 on; opened now and at every start.
  void UseLevels(int rows) {
    levelsSql =
        "CREATE TABLE \"level\" (\"id\" integer PRIMARY KEY NOT NULL, \"level\" varchar, \"client\" varchar, "
        "\"referenceMap\" varchar, \"stepMapArray\" varchar, \"rope\" integer, \"reward\" integer);\n";
    // UseLevels(2) writes rows 10001 with 'scene1' and 10002 with 'scene2'.
    for (int i = 1; i <= rows; ++i)
      levelsSql += "INSERT INTO \"level\" VALUES (" + std::to_string(10000 + i) + ", 'scene" + std::to_string(i) +
                   "', '', '', 'Squishy', 0, 0);\n";
    Kel::ConfigPool::ClearCache();
    Kel::SqliteHelper::Reset();
    config_test::BuildDatabase((folder / "config.db").string(), levelsSql);
    Kel::DataSqlite::Init((folder / "config.db").string());
  }
  // Belongs to the current engine; fetch it again after Restart rather than keeping the reference.
  eng::Prefs& prefs() { return engine->prefs(); }
  std::filesystem::path persistent() const { return folder / "persistent"; }

  std::filesystem::path folder;
  std::string levelsSql;
  std::shared_ptr<eng::ManualClock> clock;
  std::unique_ptr<eng::Engine> engine;
};

using test_support::BusProbe;
using CrossProbe = BusProbe<Kel::CrossCtxEvtManager>;
using GameProbe = BusProbe<Kel::GameCtxEvtManager>;

}  // namespace state_test
