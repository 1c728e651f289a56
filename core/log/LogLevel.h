#pragma once

namespace Kel {

// Levels of the table loggers. "Warnning" is the established spelling of this enumeration.
enum class LogLevel { Debug = 0, Info = 1, Warnning = 2, Error = 3 };

}  // namespace Kel
