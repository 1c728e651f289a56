#pragma once
#include <string>
#include <string_view>

namespace Kel {

// Case conversions for table and cache keys. Only the ASCII letters count as capitals and
// small letters; every other byte passes through unchanged.
class StringHelper {
 public:
  // Underscores vanish and raise a directly following small letter; every other capital
  // is lowered ("func_switch" and "Func_Switch" give "funcSwitch", "FuncSwitch" gives
  // "funcswitch").
  static std::string Camel(std::string_view ctx);
  // Each capital becomes "_" and its small letter; the whole is lower-cased.
  static std::string Snake(std::string_view ctx);
  static bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
  static bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
};

}  // namespace Kel
