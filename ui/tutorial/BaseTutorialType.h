#pragma once

namespace Kel {

// Tutorial types are free strings chosen by the game; this one is the empty type.
class BaseTutorialType {
 public:
  static constexpr const char* None = "None";
};

}  // namespace Kel
