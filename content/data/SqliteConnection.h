#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "content/data/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Kel {

// One SQLite connection (C API). Statements are prepared per call, their "?" bound to the
// given values; failures answer false with SQLite's message in `error`.
class SqliteConnection {
 public:
  static constexpr int kReadOnly = 0x00000001;  // SQLITE_OPEN_READONLY
  static constexpr int kReadWrite = 0x00000002;
  static constexpr int kCreate = 0x00000004;
  static constexpr int kNoMutex = 0x00008000;  // SQLITE_OPEN_NOMUTEX

  // Null, with the reason in `error`, when the file cannot be opened.
  static std::shared_ptr<SqliteConnection> Open(const std::string& path, int flags, std::string& error);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

  using RowHandler = std::function<void(sqlite3_stmt* row)>;
  // Runs one statement; onRow sees every result row (may be empty for statements without rows).
  bool Query(const std::string& sql, std::span<const SqlValue> params, const RowHandler& onRow, std::string& error);
  bool Execute(const std::string& sql, std::span<const SqlValue> params, std::string& error) {
    return Query(sql, params, {}, error);
  }

 private:
  SqliteConnection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  sqlite3* db_;
  std::string path_;
};

}  // namespace Kel
