#pragma once
#include "core/log/LogTarget.h"

namespace Kel {

// A target kept for debugger attachment; it writes nothing.
class DebuggerTarget : public LogTarget {
 public:
  void WriteLog(LogLevel /*level*/, const std::string& /*msg*/) override {}
};

}  // namespace Kel
