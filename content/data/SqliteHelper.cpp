/*
 * Hands out the shared service, which DataSqlite::Init replaces on each successful open.
 */
#include "content/data/SqliteHelper.h"

#include "content/data/DataSqlite.h"
#include "engine/console/Console.h"

namespace Kel {

std::shared_ptr<SQLiteService> SqliteHelper::dbservice;

std::shared_ptr<SQLiteService> SqliteHelper::DB() {
  if (!dbservice) eng::Console::Error("Sql加载失败，请检查!");
  return dbservice;
}

// The triggers live in the current service's composer, so they must be set again after a reopen.
void SqliteHelper::SetSqlCacheTrigger(int triggerCacheNum, float triggerChacheTimer) {
  if (auto db = DB()) db->TableRuntime().EnableSqlCahce(triggerCacheNum, triggerChacheTimer);
}

void SqliteHelper::Reset() {
  DataSqlite::Close();
  dbservice.reset();
}

}  // namespace Kel
