#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace eng {

// A colour with 8-bit channels, the layout of RGBA32 texture data. Widens implicitly to Color
// (channel / 255); a Color converts explicitly, clamped to [0, 1] and rounded to the nearest step.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color32(const Color& c)
      : r(ToByte(c.r * 255.0f)), g(ToByte(c.g * 255.0f)), b(ToByte(c.b * 255.0f)), a(ToByte(c.a * 255.0f)) {}
  constexpr operator Color() const {  // implicit: lossless
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  std::string ToString() const;

  // Channel-wise blend, rounded; t is clamped to [0, 1].
  static constexpr Color32 Lerp(const Color32& x, const Color32& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }
  // Channels outside 0..255 are clamped.
  static constexpr Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {ToByte(x.r + (y.r - x.r) * t), ToByte(x.g + (y.g - x.g) * t), ToByte(x.b + (y.b - x.b) * t),
            ToByte(x.a + (y.a - x.a) * t)};
  }

  friend constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }

 private:
  // Rounds a 0..255 value to a byte; out-of-range values clamp and NaN becomes 0.
  static constexpr std::uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(v + 0.5f);
  }
};

std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace eng
