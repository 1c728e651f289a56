#pragma once
#include <string>

namespace Kel {

class Utility {
 public:
  // PathHelper::PlatformName() without its separators: "Android", "iOS", "StandaloneWindows".
  static std::string GetPlatformName();
};

}  // namespace Kel
