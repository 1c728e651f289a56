// Reading a whole 1,000-row configuration table: straight from SQLite (cache off) and
// from the composer's result cache.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/data/SQLiteService.h"
#include "world/config/Item.h"

namespace {

// Times reading a full table through FromAll, once with the result cache switched off and once
// with it on. MakeDatabase writes a temporary SQLite file, Database opens it read-only and deletes
// it when done, and FromAll warms the query up before timing it. The process id in the file name
// keeps parallel runs apart.
std::string MakeDatabase() {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("toys-bench-config-" + std::to_string(::getpid()) + ".db")).string();
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // The inserts share one transaction; without BEGIN and COMMIT, SQLite would commit each row
  // separately, which is far slower.
  std::string sql =
      "BEGIN; CREATE TABLE item (id integer primary key, type integer, unlockType integer, unlock integer, "
      "value varchar, materials varchar);";
  for (int i = 1; i <= 1000; ++i)
    sql += "INSERT INTO item VALUES (" + std::to_string(i) + ", " + std::to_string(i % 17) + ", 0, 0, 'Model_" +
           std::to_string(i) + "', 'icon_" + std::to_string(i) + "');";
  sql += "COMMIT;";
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return path;
}

struct Database {
  Database() : path(MakeDatabase()) {
    std::string error;
    connection = Kel::SqliteConnection::Open(path, Kel::SqliteConnection::kReadOnly | Kel::SqliteConnection::kNoMutex,
                                             error);
  }
  ~Database() {
    // Members are destroyed only after this body, so the connection is dropped by hand before its
    // file is removed.
    connection.reset();
    std::filesystem::remove(path);
  }
  std::string path;
  std::shared_ptr<Kel::SqliteConnection> connection;
};

void FromAll(benchmark::State& state, bool cached) {
  // Declared before the service, so it is destroyed after it, once the service no longer needs the
  // connection.
  Database db;
  Kel::SQLiteService service(db.connection);
  Kel::TableQueryCustom& query = service.TableRuntime();
  if (!cached) query.EnableSqlCahce(0, 0);
  for (int i = 0; i < 6; ++i) query.FromAll<Kel::Item>("*");  // the cache answers from here on
  for (auto _ : state) {
    auto rows = query.FromAll<Kel::Item>("*");
    // Must match the number of rows MakeDatabase inserts, as must the item count below.
    if (rows.size() != 1000) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_FromAllUncached(benchmark::State& state) { FromAll(state, false); }
void BM_FromAllCached(benchmark::State& state) { FromAll(state, true); }

BENCHMARK(BM_FromAllUncached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FromAllCached)->Unit(benchmark::kMicrosecond);

}  // namespace
