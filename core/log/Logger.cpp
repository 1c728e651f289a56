#include "core/log/Logger.h"

namespace Kel {

void Logger::AddTarget(std::shared_ptr<LogTarget> tgt) {
  if (tgt) _targets.push_back(std::move(tgt));
}

void Logger::WriteLine(LogLevel level, const std::string& msg) {
  for (const auto& target : _targets) target->WriteLog(level, msg);
}

void Logger::Line(LogLevel level, std::string_view fmt, std::initializer_list<LogPart> values) {
  if (_targets.empty()) return;  // nothing would read the formatted text
  WriteLine(level, CompositeFormat(fmt, std::span<const LogPart>(values.begin(), values.size())));
}

}  // namespace Kel
