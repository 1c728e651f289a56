#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/data/SqliteConnection.h"
#include "content/data/TableQueryCustom.h"

namespace Kel {

// A connection with its one query composer. The write operations serve tools and tests on
// a writable connection; the game's connection is read-only and they fail there (logged).
class SQLiteService {
 public:
  explicit SQLiteService(std::shared_ptr<SqliteConnection> connection);

  const std::shared_ptr<SqliteConnection>& Connection() const { return connection_; }
  bool IsClose() const { return !connection_ || !connection_->IsOpen(); }
  std::string DBPath() const { return connection_ ? connection_->path() : std::string(); }

  TableQueryCustom& TableRuntime() { return tableRuntime_; }
  TableQueryCustom& GetTableRuntime() { return tableRuntime_; }

  // Drops the row class's table and creates it with one column per registered field.
  bool CreateTable(const eng::TypeInfo& type);
  template <class T>
  bool CreateTable() {
    return CreateTable(T::StaticType());
  }
  bool Insert(const eng::Serializable& row);
  // Every row, in one transaction.
  bool InsertTable(const std::vector<std::shared_ptr<const eng::Serializable>>& rows);
  template <class T>
  bool InsertAll(const std::vector<T>& rows) {
    std::vector<std::shared_ptr<const eng::Serializable>> all;
    for (const T& row : rows) all.push_back(std::make_shared<T>(row));
    return InsertTable(all);
  }

 private:
  bool Execute(const std::string& sql, const std::vector<SqlValue>& params);

  std::shared_ptr<SqliteConnection> connection_;
  TableQueryCustom tableRuntime_;
};

}  // namespace Kel
