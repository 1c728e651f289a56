/*
 * Writes registered objects to SQLite tables, using their field descriptions for column names,
 * types and values. CreateTable and Insert pass over the same fields, those for which ColumnType
 * has an answer, so an inserted row fits its table. Both take the table name from
 * TableQueryCustom::TableName, which the queries use too, and send their text through Execute,
 * which logs failures.
 */
#include "content/data/SQLiteService.h"

#include "core/log/Log.h"

namespace Kel {

namespace {

// Null means the field is not stored. A kind added here also needs a case in ColumnValue, else it
// is written as null.
const char* ColumnType(eng::FieldKind kind) {
  switch (kind) {
    case eng::FieldKind::Int:
    case eng::FieldKind::Bool: return "integer";
    case eng::FieldKind::Float:
    case eng::FieldKind::Double: return "float";
    case eng::FieldKind::String: return "varchar";
    default: return nullptr;
  }
}

SqlValue ColumnValue(const eng::FieldInfo& field, const eng::Serializable& row) {
  // The cast only satisfies address(), which takes a mutable object; the row is just read.
  const void* p = field.address(const_cast<eng::Serializable*>(&row));
  switch (field.type.kind) {
    case eng::FieldKind::Int: return field.type.getInt(p);
    case eng::FieldKind::Bool: return static_cast<int64_t>(*static_cast<const bool*>(p));
    case eng::FieldKind::Float: return static_cast<double>(*static_cast<const float*>(p));
    case eng::FieldKind::Double: return *static_cast<const double*>(p);
    case eng::FieldKind::String: return *static_cast<const std::string*>(p);
    default: return {};
  }
}

}  // namespace

// The parameter is copied into connection_ before it is moved on; this relies on connection_ being
// declared before tableRuntime_.
SQLiteService::SQLiteService(std::shared_ptr<SqliteConnection> connection)
    : connection_(connection), tableRuntime_(std::move(connection)) {}

bool SQLiteService::Execute(const std::string& sql, const std::vector<SqlValue>& params) {
  std::string error;
  if (!connection_ || !connection_->Execute(sql, params, error)) {
    Log::Error("Sqlite write failed: " + sql + " : " + (connection_ ? error : "no connection"));
    return false;
  }
  return true;
}

bool SQLiteService::CreateTable(const eng::TypeInfo& type) {
  const std::string table = TableQueryCustom::TableName(type);
  std::string columns;
  for (const eng::FieldInfo* field : type.AllFields()) {
    const char* sqlType = ColumnType(field->type.kind);
    if (!sqlType) continue;
    columns += (columns.empty() ? "\"" : ", \"") + field->name + "\" " + sqlType;
  }
  // The create runs only if the drop succeeded.
  return Execute("drop table if exists \"" + table + "\"", {}) &&
         Execute("create table \"" + table + "\" (" + columns + ")", {});
}

bool SQLiteService::Insert(const eng::Serializable& row) {
  const eng::TypeInfo& type = row.GetType();
  std::string names, marks;
  std::vector<SqlValue> values;
  // Names, marks and values grow together, one of each per stored field: fields id and name give
  // ("id", "name") and (?, ?) with two values.
  for (const eng::FieldInfo* field : type.AllFields()) {
    if (!ColumnType(field->type.kind)) continue;
    names += (names.empty() ? "\"" : ", \"") + field->name + "\"";
    marks += marks.empty() ? "?" : ", ?";
    values.push_back(ColumnValue(*field, row));
  }
  return Execute("insert into \"" + TableQueryCustom::TableName(type) + "\" (" + names + ") values (" + marks + ")",
                 values);
}

bool SQLiteService::InsertTable(const std::vector<std::shared_ptr<const eng::Serializable>>& rows) {
  if (!Execute("begin", {})) return false;
  for (const auto& row : rows) {
    // Null entries are passed over; the first failed insert undoes the rows before it.
    if (row && !Insert(*row)) {
      Execute("rollback", {});
      return false;
    }
  }
  return Execute("commit", {});
}

}  // namespace Kel
