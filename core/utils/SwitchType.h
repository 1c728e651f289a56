#pragma once

namespace Kel {

// Which axes GameUtil::SwitchPosition takes from its target (flags).
enum class SwitchType : int { X = 1, Y = 2, Z = 4 };

constexpr SwitchType operator|(SwitchType a, SwitchType b) {
  return static_cast<SwitchType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(SwitchType set, SwitchType flag) { return (static_cast<int>(set) & static_cast<int>(flag)) != 0; }

}  // namespace Kel
