#include "core/log/LogTarget.h"

namespace Kel {

std::string_view LogTarget::LevelToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return " [Debug] ";
    case LogLevel::Info: return " [Info] ";
    case LogLevel::Warnning: return " [Warn] ";
    case LogLevel::Error: return " [Error] ";
  }
  return " [Unknown] ";
}

}  // namespace Kel
