/*
 * Wraps a SQLite handle: Open creates it, Query prepares, binds, steps and finalizes one
 * statement, and Close releases it, at the latest in the destructor. After Close the object stays
 * usable, but queries answer false.
 */
#include "content/data/SqliteConnection.h"

#include <sqlite3.h>

namespace Kel {

std::shared_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path, int flags, std::string& error) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand out a handle even when opening fails; it carries the message and must still
    // be closed. The message is copied first, as closing ends its life.
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return nullptr;
  }
  return std::shared_ptr<SqliteConnection>(new SqliteConnection(db, path));
}

SqliteConnection::~SqliteConnection() { Close(); }

void SqliteConnection::Close() {
  if (!db_) return;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteConnection::Query(const std::string& sql, std::span<const SqlValue> params, const RowHandler& onRow,
                             std::string& error) {
  if (!db_) {
    error = "the database is closed";
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  // SQLite would treat unbound parameters as null and give wrong rows without an error, so the
  // counts must match exactly.
  if (static_cast<size_t>(sqlite3_bind_parameter_count(stmt)) != params.size()) {
    error = "the text has " + std::to_string(sqlite3_bind_parameter_count(stmt)) + " parameters, " +
            std::to_string(params.size()) + " values given";
    sqlite3_finalize(stmt);
    return false;
  }
  for (size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1, so params[0] goes to index 1.
    const int index = static_cast<int>(i) + 1;
    const SqlValue& v = params[i];
    int rc = SQLITE_OK;
    if (auto* n = std::get_if<int64_t>(&v)) rc = sqlite3_bind_int64(stmt, index, *n);
    else if (auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(stmt, index, *d);
    else if (auto* s = std::get_if<std::string>(&v))
      rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else rc = sqlite3_bind_null(stmt, index);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      sqlite3_finalize(stmt);
      return false;
    }
  }
  int rc;
  // The statement passed to onRow is valid only during that call, and its column texts only until
  // the next step. Rows seen before a failing step have already been handed over.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    if (onRow) onRow(stmt);
  bool ok = rc == SQLITE_DONE;
  // Read before finalizing, while the message still belongs to this failure.
  if (!ok) error = sqlite3_errmsg(db_);
  sqlite3_finalize(stmt);
  return ok;
}

}  // namespace Kel
