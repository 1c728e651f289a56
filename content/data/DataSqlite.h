#pragma once
#include <memory>
#include <string>

#include "content/data/SqliteConnection.h"

namespace Kel {

// Opens and closes the configuration database. The start-up opens it, pausing closes it,
// resuming opens it again (a fresh service and an empty query cache), quitting closes it.
//
// A path inside the installed package cannot be opened by SQLite, so the packaged file is
// copied to the data folder first, on every open. The copy is kept under its own name
// (kPackagedCopyName), not "Settings/config.db": that name in the data folder belongs to
// content updates, which the path search prefers over the package; copying over it would
// throw an update away, and a stale copy there would hide the next installed version.
class DataSqlite {
 public:
  static constexpr const char* kPackagedCopyName = "Settings/packaged-config.db";
  static constexpr int kOpenFlags = SqliteConnection::kReadOnly | SqliteConnection::kNoMutex;  // 0x8001

  // No effect while a database is open. The password is not used.
  static void Init(const std::string& path, const std::string& password = "");
  static void Close();

  static const std::shared_ptr<SqliteConnection>& DB();
  static const std::string& s_path();

 private:
  static std::shared_ptr<SqliteConnection> db_;
  static std::string path_;
};

}  // namespace Kel
