/*
 * Writes one line to the console when the operation begins, then ends it in the same call. A level
 * other than Error or Warning is written as Info.
 */
#include "stepflow/ops/DebugLog.h"

#include "engine/console/Console.h"

namespace Kel {

ENG_REGISTER(DebugLog) { b.Field("LogType", &DebugLog::LogType).Field("LogMessage", &DebugLog::LogMessage); }

void DebugLog::OnInit() { LogMessage.Bind(Flowchart()); }

void DebugLog::OnBegin() {
  const std::string line = Name + ": " + LogMessage.GetValue();
  switch (LogType) {
    case ELogType::Error: eng::Console::Error(line); break;
    case ELogType::Warning: eng::Console::Warning(line); break;
    default: eng::Console::Info(line); break;
  }
  End(false);
}

}  // namespace Kel
