#pragma once
#include <string>
#include <string_view>

#include "core/log/LogLevel.h"

namespace Kel {

// Where a Logger hands its lines. The base writes nowhere.
class LogTarget {
 public:
  virtual ~LogTarget() = default;
  virtual void WriteLog(LogLevel /*level*/, const std::string& /*msg*/) {}
  // " [Debug] ", " [Info] ", " [Warn] ", " [Error] ", " [Unknown] " for anything else.
  static std::string_view LevelToString(LogLevel level);
};

}  // namespace Kel
