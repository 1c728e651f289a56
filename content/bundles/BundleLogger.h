#pragma once
#include <string_view>

namespace Kel {

// The small logging base of bundles and asset handles: lines "[tag] message" to the engine
// console, all but errors dropped while logMode is JustErrors (the default).
class BundleLogger {
 public:
  enum class LogMode { All = 0, JustErrors = 1 };
  enum class LogType { Info = 0, Warning = 1, Error = 2 };

  static inline LogMode logMode = LogMode::JustErrors;
  static void L(LogType type, std::string_view tag, std::string_view message);

  virtual ~BundleLogger() = default;

  // Per-object lines; they do nothing.
  void I(std::string_view) const {}
  void W(std::string_view) const {}
  void E(std::string_view) const {}
};

}  // namespace Kel
