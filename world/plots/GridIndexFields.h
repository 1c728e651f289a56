#pragma once
#include "engine/math/Vector2Int.h"
#include "engine/object/TypeRegistry.h"

// Grid indexes in registered fields, authored as {"x": column, "y": row}.
template <>
struct eng::StructTraits<eng::Vector2Int> {
  static constexpr const char* kTypeName = "Vector2Int";
  static void Describe(eng::TypeBuilder<eng::Vector2Int>& b) {
    b.Field("x", &eng::Vector2Int::x).Field("y", &eng::Vector2Int::y);
  }
};
