#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/SqlValue.h"
#include "content/data/SqliteConnection.h"
#include "engine/object/TypeInfo.h"

namespace Kel {

// The query composer of one connection, with its result cache. Shared by every caller, so
// the pending condition, raw text, ordering and limit are cleared after every execution,
// failed ones included.
//
// Row classes are plain registered classes (ENG_TYPE(Level, void)) whose registered fields
// are the table's columns; the table is the class name in snake case without the leading
// underscore (Level -> level, FuncSwitch -> func_switch). Values given to Where(text, value),
// WhereIn, WhereOr and WhereAnd go to the database as bound parameters ("?"), never into
// the text; Where(text) is for conditions the code itself writes.
//
// Results are cached per command text and bound values once a command has run
// TRIGGER_CHACHE_NUM times (then its next run is stored), or at once when a run took
// TRIGGER_CHACHE_TIMER seconds of real time or more. Rows are handed out read-only: cached
// rows are shared by every later read.
class TableQueryCustom {
 public:
  using Row = std::shared_ptr<const eng::Serializable>;
  using Rows = std::vector<Row>;

  explicit TableQueryCustom(std::shared_ptr<SqliteConnection> connection);

  const std::shared_ptr<SqliteConnection>& Connection() const { return connection_; }

  // Appends " " + where.
  TableQueryCustom& Where(std::string_view where);
  // Appends " " + where with every {0} bound to value.
  template <class T>
  TableQueryCustom& Where(std::string_view where, const T& value) {
    return WhereValue(where, ToSqlValue(value));
  }
  TableQueryCustom& And();  // appends " and"
  TableQueryCustom& Or();   // appends " or"
  // The condition so far, then " field in (?,...)".
  template <class Range>
  TableQueryCustom& WhereIn(std::string_view field, const Range& values) {
    return WhereInValues(field, ToValues(values));
  }
  // Replaces the condition by " field op ?" joined by " or" (WhereAnd: " and") per value.
  template <class Range>
  TableQueryCustom& WhereOr(std::string_view field, std::string_view operation, const Range& values) {
    return WhereJoined(field, operation, ToValues(values), " or");
  }
  template <class Range>
  TableQueryCustom& WhereAnd(std::string_view field, std::string_view operation, const Range& values) {
    return WhereJoined(field, operation, ToValues(values), " and");
  }
  TableQueryCustom& Limit(int limitValue);
  // Ordering goes after the condition (if any) and before the limit.
  TableQueryCustom& OrderBy(std::string_view field);
  TableQueryCustom& OrderByDesc(std::string_view field);
  // Raw SQL that replaces the composed text (and its bound values) for the next execution.
  TableQueryCustom& Exec(std::string sql);
  TableQueryCustom& Reset();

  void EnableSqlCahce(int triggerCacheNum, float triggerChacheTimer);

  // The rows of the type's table; nothing (logged) when the query fails.
  std::optional<Rows> FormAll(const eng::TypeInfo& type, std::string_view selection);

  template <class T>
  std::optional<std::vector<std::shared_ptr<const T>>> TryFromAll(std::string_view selection) {
    std::optional<Rows> rows = FormAll(T::StaticType(), selection);
    if (!rows) return std::nullopt;
    std::vector<std::shared_ptr<const T>> typed;
    typed.reserve(rows->size());
    for (const Row& row : *rows)
      if (auto t = std::dynamic_pointer_cast<const T>(row)) typed.push_back(std::move(t));
    return typed;
  }
  // Empty when the query fails.
  template <class T>
  std::vector<std::shared_ptr<const T>> FromAll(std::string_view selection) {
    auto rows = TryFromAll<T>(selection);
    return rows ? std::move(*rows) : std::vector<std::shared_ptr<const T>>{};
  }
  // Limit(1), then the first row or null.
  template <class T>
  std::shared_ptr<const T> From(std::string_view selection) {
    Limit(1);
    auto rows = FromAll<T>(selection);
    return rows.empty() ? nullptr : rows.front();
  }

  // The command text for the pending state; its "?" take CommandParameters() in order.
  std::string GenerateCommand(std::string_view select, std::string_view tablename) const;
  std::vector<SqlValue> CommandParameters() const;

  static std::string TableName(const eng::TypeInfo& type);

  // Pending state and cache, for inspection.
  const std::string& where() const { return where_; }
  const std::string& sql() const { return sql_; }
  const std::string& limit() const { return limit_; }
  const std::string& orderBy() const { return orderBy_; }
  int TRIGGER_CHACHE_NUM() const { return triggerCacheNum_; }
  float TRIGGER_CHACHE_TIMER() const { return triggerCacheTimer_; }
  size_t cachedResultCount() const { return sqlResultCacheMap_.size(); }
  // Queries that reached the database.
  int queriesRun() const { return queriesRun_; }

 private:
  using RowsPtr = std::shared_ptr<const Rows>;

  template <class Range>
  static std::vector<SqlValue> ToValues(const Range& values) {
    std::vector<SqlValue> out;
    for (const auto& v : values) out.push_back(ToSqlValue(v));
    return out;
  }
  TableQueryCustom& WhereValue(std::string_view where, SqlValue value);
  TableQueryCustom& WhereInValues(std::string_view field, std::vector<SqlValue> values);
  TableQueryCustom& WhereJoined(std::string_view field, std::string_view operation, std::vector<SqlValue> values,
                                const char* joiner);
  bool Run(const eng::TypeInfo& type, const std::string& cmd, const std::vector<SqlValue>& params, Rows& rows);

  std::shared_ptr<SqliteConnection> connection_;
  std::string where_;
  std::vector<SqlValue> whereValues_;
  std::string sql_;
  std::string limit_;
  std::string orderBy_;
  int triggerCacheNum_ = 5;
  float triggerCacheTimer_ = 0.05f;
  std::map<std::string, RowsPtr> sqlResultCacheMap_;
  std::map<std::string, int> sqlExecCounterMap_;
  int queriesRun_ = 0;
};

}  // namespace Kel
