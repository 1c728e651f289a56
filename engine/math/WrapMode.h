#pragma once

namespace eng {

// What a keyed curve or an animation does before its first key and after its last.
// For curves Once, Clamp, ClampForever and Default all hold the end value.
enum class WrapMode {
  Default = 0,
  Once = 1,
  Clamp = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
};

}  // namespace eng
