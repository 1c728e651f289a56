/*
 * Opens the configuration database and publishes it as a new SQLiteService in SqliteHelper. Init
 * settles the final path, opens it and only then replaces the shared state, so a failed open
 * leaves db_ and the service as they were. Close shuts the connection but leaves the service in
 * place.
 */
#include "content/data/DataSqlite.h"

#include "content/data/SqliteHelper.h"
#include "core/log/Log.h"
#include "core/paths/FileHelper.h"
#include "core/paths/PathHelper.h"
#include "engine/time/Engine.h"

namespace Kel {

std::shared_ptr<SqliteConnection> DataSqlite::db_;
std::string DataSqlite::path_;

namespace {
double RealTime() { return eng::Engine::HasCurrent() ? eng::Engine::Current().clock().Seconds() : 0.0; }
}  // namespace

const std::shared_ptr<SqliteConnection>& DataSqlite::DB() { return db_; }

const std::string& DataSqlite::s_path() { return path_; }

void DataSqlite::Init(const std::string& path, const std::string& /*password*/) {
  if (db_ && db_->IsOpen()) return;
  Log::QZ("dataSqlitePath: " + path);

  std::string finalPath = path;
  if (FileHelper::IsAndroidStreamingAssets(path)) {
    const std::string dataPath = PathHelper::DataPath();
    // The folder is made first, as the copy's name lies inside "Settings".
    FileHelper::CreateNewFolder(dataPath + "Settings");
    finalPath = dataPath + kPackagedCopyName;
    if (!FileHelper::CopyFile(path, finalPath))
      Log::Error("Sqlite: could not copy the packaged database " + path + " to " + finalPath);
  }
  // Set before the open, so s_path() names the file tried even when opening fails.
  path_ = finalPath;
  Log::QZ("dataSqliteFinalPath: " + finalPath);

  const double started = RealTime();
  std::string error;
  auto connection = SqliteConnection::Open(path_, kOpenFlags, error);
  if (!connection) {
    Log::Error("Sqlite open failed: " + path_ + " : " + error);
    return;
  }
  db_ = connection;
  // A new service starts with its own query composer, so rows cached from an earlier open are not
  // served.
  SqliteHelper::dbservice = std::make_shared<SQLiteService>(std::move(connection));
  Log::WarnFormat("Sqlite open data PATH: {0} cost :{1} ", path_, RealTime() - started);
}

void DataSqlite::Close() {
  if (!db_) return;
  const double started = RealTime();
  // The service shares this connection; closing it here, not just dropping the pointer, is what
  // releases the database.
  db_->Close();
  Log::WarnFormat("Sqlite close data PATH: {0} cost:{1}", path_, RealTime() - started);
  db_.reset();
}

}  // namespace Kel
