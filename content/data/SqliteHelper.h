#pragma once
#include <memory>

#include "content/data/SQLiteService.h"

namespace Kel {

// The access point of every table class to the configuration database.
class SqliteHelper {
 public:
  // The service of the last open (still there, closed, after DataSqlite::Close); before any
  // open the error line "Sql加载失败，请检查!" on the console and null.
  static std::shared_ptr<SQLiteService> DB();
  static void SetSqlCacheTrigger(int triggerCacheNum, float triggerChacheTimer);

  // Drops the service, as before the first open (closes the database too).
  static void Reset();

 private:
  friend class DataSqlite;
  static std::shared_ptr<SQLiteService> dbservice;
};

}  // namespace Kel
