#include "content/data/SqlValue.h"

#include <cstdio>

namespace Kel {

std::string SqlValueKey(const SqlValue& value) {
  switch (value.index()) {
    case 1: return "i" + std::to_string(std::get<int64_t>(value));
    case 2: {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "r%.17g", std::get<double>(value));
      return buffer;
    }
    case 3: {
      // Length first: no text can then run into the next value of a list.
      const std::string& text = std::get<std::string>(value);
      return "t" + std::to_string(text.size()) + ":" + text;
    }
    default: return "n";
  }
}

}  // namespace Kel
