#pragma once
#include <string_view>

namespace Kel {

enum class StringComparison {
  CurrentCulture,
  CurrentCultureIgnoreCase,
  InvariantCulture,
  InvariantCultureIgnoreCase,
  Ordinal,
  OrdinalIgnoreCase,
};

// Text helpers of the code host. Culture rules are those of plain ordinal comparison here;
// ignoring case folds the ASCII letters.
class StringEx {
 public:
  static bool Contains(std::string_view source, std::string_view value, StringComparison comparisonType);
};

}  // namespace Kel
