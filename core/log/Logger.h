#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/CompositeFormat.h"
#include "core/log/LogLevel.h"
#include "core/log/LogTarget.h"

namespace Kel {

// A levelled line writer that hands each line to its targets in order. Without targets a
// line goes nowhere. No lock: changing the targets while a line is written is a misuse.
class Logger {
 public:
  Logger() = default;

  void AddTarget(std::shared_ptr<LogTarget> tgt);
  void ClearTargets() { _targets.clear(); }
  size_t targetCount() const { return _targets.size(); }

  void WriteLine(LogLevel level, const std::string& msg);

  template <class... A> void DebugLine(std::string_view fmt, const A&... values) {
    Line(LogLevel::Debug, fmt, {LogPart(values)...});
  }
  template <class... A> void InfoLine(std::string_view fmt, const A&... values) {
    Line(LogLevel::Info, fmt, {LogPart(values)...});
  }
  template <class... A> void WarningLine(std::string_view fmt, const A&... values) {
    Line(LogLevel::Warnning, fmt, {LogPart(values)...});
  }
  template <class... A> void ErrorLine(std::string_view fmt, const A&... values) {
    Line(LogLevel::Error, fmt, {LogPart(values)...});
  }

 private:
  void Line(LogLevel level, std::string_view fmt, std::initializer_list<LogPart> values);

  std::vector<std::shared_ptr<LogTarget>> _targets;
};

}  // namespace Kel
