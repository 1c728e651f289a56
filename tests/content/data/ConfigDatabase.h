#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/data/DataSqlite.h"
#include "content/data/SqliteHelper.h"
#include "core/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"

namespace config_test {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The SQL text of the packaged configuration database: every assets/config/*.sql, by name.
inline std::string PackagedSql() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(TOYS_SOURCE_DIR) + "/assets/config"))
    if (entry.path().extension() == ".sql") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::string sql;
  for (const auto& f : files) sql += ReadFile(f) + "\n";
  return sql;
}

// A database file made from SQL text, as the content builder makes Settings/config.db.
inline void BuildDatabase(const std::string& path, const std::string& sql) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const std::string script = "PRAGMA synchronous=OFF; BEGIN;\n" + sql + "\nCOMMIT;";
  int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// A clock whose every reading moves it on, so a query measures `step` seconds.
class SteppingClock final : public eng::Clock {
 public:
  double step = 0.0;
  double Seconds() const override { return seconds_ += step; }
  std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::time_point{}; }
  void OnFrame(double seconds) override { seconds_ += seconds; }

 private:
  mutable double seconds_ = 0;
};

// A scratch folder holding config.db built from the packaged SQL, an engine on a stepping
// clock, and the data sources reset around each case.
class ConfigDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("toys-config-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Kel::Log::ResetForTests();
    Kel::SqliteHelper::Reset();
    clock = std::make_shared<SteppingClock>();
    eng::Engine::Options options;
    options.clock = clock;
    options.persistentDataPath = folder / "persistent";
    engine = std::make_unique<eng::Engine>(options);
    dbPath = (folder / "config.db").string();
    BuildDatabase(dbPath, PackagedSql());
  }
  void TearDown() override {
    Kel::SqliteHelper::Reset();
    engine.reset();
    Kel::Log::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  Kel::TableQueryCustom& Query() { return Kel::SqliteHelper::DB()->TableRuntime(); }

  std::filesystem::path folder;
  std::string dbPath;
  std::shared_ptr<SteppingClock> clock;
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace config_test
