/*
 * Formats a tagged line and routes it by severity: an Info message "open" tagged "ui" becomes
 * "[ui] open", or is dropped under JustErrors.
 */
#include "content/bundles/BundleLogger.h"

#include <string>

#include "engine/console/Console.h"

namespace Kel {

void BundleLogger::L(LogType type, std::string_view tag, std::string_view message) {
  if (logMode == LogMode::JustErrors && type != LogType::Error) return;
  const std::string line = "[" + std::string(tag) + "] " + std::string(message);
  switch (type) {
    case LogType::Info: eng::Console::Info(line); break;
    case LogType::Warning: eng::Console::Warning(line); break;
    case LogType::Error: eng::Console::Error(line); break;
  }
}

}  // namespace Kel
