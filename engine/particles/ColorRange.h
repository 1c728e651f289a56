#pragma once
#include "engine/math/Color.h"
#include "engine/object/TypeRegistry.h"
#include "engine/random/Random.h"

namespace eng {

// The start colour of a particle: one colour (min == max) or a random one between two,
// blended channel by channel with one random share.
struct ColorRange {
  Color min{1, 1, 1, 1};
  Color max{1, 1, 1, 1};

  static constexpr ColorRange Constant(const Color& c) { return {c, c}; }
  bool isConstant() const { return min == max; }
  Color Pick(Random& random) const { return isConstant() ? min : Color::LerpUnclamped(min, max, random.value()); }

  friend constexpr bool operator==(const ColorRange&, const ColorRange&) = default;
};

template <>
struct StructTraits<ColorRange> {
  static constexpr const char* kTypeName = "ColorRange";
  static void Describe(TypeBuilder<ColorRange>& b) { b.Field("min", &ColorRange::min).Field("max", &ColorRange::max); }
};

}  // namespace eng
