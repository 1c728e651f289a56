#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "content/data/SqliteHelper.h"

namespace Kel::ConfigTableQuery {

// Every row of Row's table; nothing when the database is not there or the query failed
// (both logged).
template <class Row>
std::optional<std::vector<std::shared_ptr<const Row>>> AllRows() {
  std::shared_ptr<SQLiteService> db = SqliteHelper::DB();
  if (!db) return std::nullopt;
  return db->TableRuntime().TryFromAll<Row>("*");
}

// The row whose id is id, or null.
template <class Row>
std::shared_ptr<const Row> RowById(int id) {
  std::shared_ptr<SQLiteService> db = SqliteHelper::DB();
  if (!db) return nullptr;
  auto rows = db->TableRuntime().Where("id = {0}", id).FromAll<Row>("*");
  return rows.empty() ? nullptr : rows.front();
}

}  // namespace Kel::ConfigTableQuery
