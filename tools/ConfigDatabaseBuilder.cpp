/*
 * Runs SQL scripts against a fresh SQLite work file and returns that file's bytes. The first
 * failure stops the run, and the work file is removed whether or not the build succeeds.
 */
#include "tools/ConfigDatabaseBuilder.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Kel {
namespace fs = std::filesystem;

namespace {

// An empty file counts as read and gives empty text.
bool ReadText(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool Exec(sqlite3* db, const std::string& sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  // The message belongs to SQLite, so it is copied before it is freed.
  error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

}  // namespace

bool ConfigDatabaseBuilder::Build(const fs::path& sqlFolder, const fs::path& workFile, std::vector<uint8_t>& out,
                                  std::string& error) {
  std::vector<fs::path> scripts;
  std::error_code ec;
  if (fs::is_directory(sqlFolder, ec))
    for (const auto& entry : fs::directory_iterator(sqlFolder, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".sql") scripts.push_back(entry.path());
  // Names compare as text, so 10_items.sql runs before 2_base.sql; number scripts with leading
  // zeros.
  std::sort(scripts.begin(), scripts.end());

  // A file left from an earlier run would bring its old tables along.
  fs::remove(workFile, ec);
  sqlite3* db = nullptr;
  if (sqlite3_open(workFile.string().c_str(), &db) != SQLITE_OK) {
    error = "cannot create " + workFile.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    // SQLite may hand out a handle even when opening fails, and it has to be closed too.
    sqlite3_close(db);
    return false;
  }
  // Writes the header, so even a database without tables is a real file.
  bool ok = Exec(db, "PRAGMA user_version = 1;", error);
  for (const fs::path& script : scripts) {
    if (!ok) break;
    std::string sql;
    if (!ReadText(script, sql)) {
      error = "cannot read " + script.string();
      ok = false;
      break;
    }
    std::string why;
    // A script must not hold its own BEGIN, since SQLite does not nest transactions. After a
    // failure the transaction is still open, and closing the database rolls it back.
    if (!Exec(db, "BEGIN;", why) || !Exec(db, sql, why) || !Exec(db, "COMMIT;", why)) {
      error = script.filename().string() + ": " + why;
      ok = false;
    }
  }
  // Closed before the file is read, so that the bytes are complete.
  sqlite3_close(db);
  if (ok) {
    std::ifstream in(workFile, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (out.empty()) {
      error = "the database " + workFile.string() + " came out empty";
      ok = false;
    }
  }
  fs::remove(workFile, ec);
  return ok;
}

}  // namespace Kel
