#pragma once
#include <cstddef>
#include <functional>

namespace eng {

// A 2D point of whole numbers: grid cells and other integer pairs. Compared exactly.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}

  friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
  // Row by row, so a Vector2Int can key an ordered map.
  friend constexpr bool operator<(const Vector2Int& a, const Vector2Int& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  }
};

}  // namespace eng

template <>
struct std::hash<eng::Vector2Int> {
  size_t operator()(const eng::Vector2Int& v) const noexcept {
    return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
  }
};
