#pragma once
#include <sstream>
#include <string>

namespace Kel {

// The text the tip managers' test keys queue: the time since the level loaded.
struct TipText {
  static std::string Now(float seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
  }
};

}  // namespace Kel
