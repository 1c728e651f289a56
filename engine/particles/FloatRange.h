#pragma once
#include "engine/object/TypeRegistry.h"
#include "engine/random/Random.h"

namespace eng {

// A start value of a particle: one value (min == max) or a random one between two.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;

  static constexpr FloatRange Constant(float v) { return {v, v}; }
  bool isConstant() const { return min == max; }
  // Draws only when the range is open, so constant settings use no random numbers.
  float Pick(Random& random) const { return isConstant() ? min : random.Range(min, max); }

  friend constexpr bool operator==(const FloatRange&, const FloatRange&) = default;
};

template <>
struct StructTraits<FloatRange> {
  static constexpr const char* kTypeName = "FloatRange";
  static void Describe(TypeBuilder<FloatRange>& b) { b.Field("min", &FloatRange::min).Field("max", &FloatRange::max); }
};

}  // namespace eng
