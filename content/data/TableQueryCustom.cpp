/*
 * Builds a select piece by piece, runs it and turns each result row into an object of a registered
 * type. The chained calls add to shared state; FormAll makes a command and its values from it,
 * clears it, then answers from the cache or through Run. A chain must end in its query or Reset
 * before another begins on the same composer, or their conditions mix.
 */
#include "content/data/TableQueryCustom.h"

#include <chrono>

#include <sqlite3.h>

#include "core/log/Log.h"
#include "core/helpers/StringHelper.h"
#include "engine/console/Console.h"
#include "engine/time/Engine.h"

namespace Kel {

namespace {

// The engine's real time when an engine runs (tests drive it), else the process clock.
double RealSeconds() {
  if (eng::Engine::HasCurrent()) return eng::Engine::Current().clock().Seconds();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The text alone holds only "?", so the values must be part of the cache key: "id = ?" with 5 ends
// in the separator and "i5", with 6 in "i6".
std::string CommandKey(const std::string& cmd, const std::vector<SqlValue>& params) {
  std::string key = cmd;
  for (const SqlValue& v : params) {
    key += '\x1f';
    key += SqlValueKey(v);
  }
  return key;
}

void SetColumn(sqlite3_stmt* row, int column, const eng::FieldInfo& field, void* self) {
  if (sqlite3_column_type(row, column) == SQLITE_NULL) return;  // keeps the row's default
  void* address = field.address(self);
  switch (field.type.kind) {
    case eng::FieldKind::Int: field.type.setInt(address, sqlite3_column_int64(row, column)); break;
    case eng::FieldKind::Bool: *static_cast<bool*>(address) = sqlite3_column_int64(row, column) != 0; break;
    case eng::FieldKind::Float: *static_cast<float*>(address) = static_cast<float>(sqlite3_column_double(row, column)); break;
    case eng::FieldKind::Double: *static_cast<double*>(address) = sqlite3_column_double(row, column); break;
    case eng::FieldKind::String: {
      // The text is fetched before its size, since the fetch may convert the value and the count
      // must be that of the result. Using the count also keeps zero bytes inside a text.
      const unsigned char* text = sqlite3_column_text(row, column);
      int bytes = sqlite3_column_bytes(row, column);
      *static_cast<std::string*>(address) = text ? std::string(reinterpret_cast<const char*>(text), bytes) : "";
      break;
    }
    default: break;  // not a column type
  }
}

}  // namespace

TableQueryCustom::TableQueryCustom(std::shared_ptr<SqliteConnection> connection) : connection_(std::move(connection)) {}

// Added as it stands; nothing joins two conditions, so And() or Or() must come between them.
TableQueryCustom& TableQueryCustom::Where(std::string_view where) {
  where_ += ' ';
  where_ += where;
  return *this;
}

// Each "{0}" becomes a "?" with its own copy of the value: "a = {0} or b = {0}" with 4 gives "a =
// ? or b = ?" and the values 4, 4.
TableQueryCustom& TableQueryCustom::WhereValue(std::string_view where, SqlValue value) {
  where_ += ' ';
  for (size_t i = 0; i < where.size();) {
    if (where.compare(i, 3, "{0}") == 0) {
      where_ += '?';
      whereValues_.push_back(value);
      i += 3;
    } else {
      where_ += where[i++];
    }
  }
  return *this;
}

TableQueryCustom& TableQueryCustom::And() {
  where_ += " and";
  return *this;
}

TableQueryCustom& TableQueryCustom::Or() {
  where_ += " or";
  return *this;
}

// Three values for id add " id in (?,?,?)". An empty list gives "in ()", which SQLite accepts and
// which matches no row.
TableQueryCustom& TableQueryCustom::WhereInValues(std::string_view field, std::vector<SqlValue> values) {
  std::string marks;
  for (size_t i = 0; i < values.size(); ++i) marks += i ? ",?" : "?";
  where_ = where_ + " " + std::string(field) + " in (" + marks + ")";
  for (SqlValue& v : values) whereValues_.push_back(std::move(v));
  return *this;
}

// Replaces the condition built so far instead of adding to it. Field id, operation "=", two values
// and joiner " or" give " id = ? or id = ?"; the joiner brings its own leading space.
TableQueryCustom& TableQueryCustom::WhereJoined(std::string_view field, std::string_view operation,
                                                std::vector<SqlValue> values, const char* joiner) {
  where_.clear();
  whereValues_.clear();
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) where_ += joiner;
    where_ += " " + std::string(field) + " " + std::string(operation) + " ?";
  }
  whereValues_ = std::move(values);
  return *this;
}

TableQueryCustom& TableQueryCustom::Limit(int limitValue) {
  limit_ = std::to_string(limitValue);
  return *this;
}

TableQueryCustom& TableQueryCustom::OrderBy(std::string_view field) {
  orderBy_ += " Order By " + std::string(field);
  return *this;
}

TableQueryCustom& TableQueryCustom::OrderByDesc(std::string_view field) {
  orderBy_ += " Order By " + std::string(field) + " Desc";
  return *this;
}

TableQueryCustom& TableQueryCustom::Exec(std::string sql) {
  sql_ = std::move(sql);
  return *this;
}

TableQueryCustom& TableQueryCustom::Reset() {
  where_.clear();
  whereValues_.clear();
  sql_.clear();
  limit_.clear();
  orderBy_.clear();
  return *this;
}

void TableQueryCustom::EnableSqlCahce(int triggerCacheNum, float triggerChacheTimer) {
  triggerCacheNum_ = triggerCacheNum;
  triggerCacheTimer_ = triggerChacheTimer;
}

// A text set by Exec wins over all other parts. Otherwise the pieces bring their own leading
// spaces, as in "select * from item where id = ? Order By id Limit 5".
std::string TableQueryCustom::GenerateCommand(std::string_view select, std::string_view tablename) const {
  if (!sql_.empty()) return sql_;
  std::string cmd = "select " + std::string(select) + " from " + std::string(tablename);
  if (!where_.empty()) cmd += " where" + where_;
  cmd += orderBy_;
  if (!limit_.empty()) cmd += " Limit " + limit_;
  return cmd;
}

// A text set by Exec runs without values; any left from the chain would fail the count check in
// Query.
std::vector<SqlValue> TableQueryCustom::CommandParameters() const {
  return sql_.empty() ? whereValues_ : std::vector<SqlValue>{};
}

std::string TableQueryCustom::TableName(const eng::TypeInfo& type) {
  std::string snake = StringHelper::Snake(type.name());
  // The first character of the snake-case name is dropped; the test for empty is needed because
  // substr(1) throws on an empty string.
  return snake.empty() ? snake : snake.substr(1);
}

bool TableQueryCustom::Run(const eng::TypeInfo& type, const std::string& cmd, const std::vector<SqlValue>& params,
                           Rows& rows) {
  // Counts real runs, failed ones included; answers from the cache never get here.
  ++queriesRun_;
  std::string error;
  if (!connection_) error = "no connection";
  std::vector<const eng::FieldInfo*> columns;
  bool ok = connection_ && connection_->Query(cmd, params, [&](sqlite3_stmt* row) {
    const int count = sqlite3_column_count(row);
    // Fields are looked up by column name once, on the first row. A column without a matching
    // field stays null here and is skipped.
    if (columns.empty()) {
      columns.resize(count);
      for (int c = 0; c < count; ++c) columns[c] = type.FindField(sqlite3_column_name(row, c));
    }
    std::shared_ptr<eng::Serializable> object = type.Create();
    if (!object) return;
    for (int c = 0; c < count; ++c)
      if (columns[c]) SetColumn(row, c, *columns[c], object.get());
    rows.push_back(std::move(object));
  }, error);
  // Without this, rows that could not be created would be skipped silently and the result would
  // pass for an empty table.
  if (ok && !type.creatable()) {
    ok = false;
    error = type.name() + " cannot be created";
  }
  if (!ok) Log::Error("Sqlite query failed: " + cmd + " : " + error);
  return ok;
}

// Answers nothing on failure and an empty list when no row matches, so callers can tell the two
// apart.
std::optional<TableQueryCustom::Rows> TableQueryCustom::FormAll(const eng::TypeInfo& type, std::string_view selection) {
  const std::string cmd = GenerateCommand(selection, TableName(type));
  const std::vector<SqlValue> params = CommandParameters();
  Reset();  // before running: a failed query must not leave its condition to the next one

  Rows rows;
  // With neither trigger set there is no counting and no caching.
  if (triggerCacheNum_ <= 0 && triggerCacheTimer_ <= 0) {
    if (!Run(type, cmd, params, rows)) return std::nullopt;
    return rows;
  }
  const std::string key = CommandKey(cmd, params);
  // The list is copied but its pointers lead to the same row objects, so a caller's change to a
  // row shows in later answers.
  if (auto cached = sqlResultCacheMap_.find(key); cached != sqlResultCacheMap_.end()) return *cached->second;

  const double started = RealSeconds();
  if (!Run(type, cmd, params, rows)) return std::nullopt;
  const double took = RealSeconds() - started;
  // With triggers of 2 runs and 0.5 seconds, a fast query raises its count from 0 to 1 to 2, is
  // cached on its third run and served from the map on the fourth. A run of 0.5 seconds or more is
  // cached at once.
  int& count = sqlExecCounterMap_[key];
  // In the trigger's own precision: a run of exactly the trigger's time is cached.
  if (count >= triggerCacheNum_ || static_cast<float>(took) >= triggerCacheTimer_) {
    sqlResultCacheMap_[key] = std::make_shared<const Rows>(rows);
    eng::Console::Info("【添加缓存】 " + cmd);
  } else {
    count += 1;
  }
  return rows;
}

}  // namespace Kel
