#pragma once
#include "engine/object/TypeRegistry.h"

namespace eng {

// Insets from the four edges of a rectangle (padding of layout groups).
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

template <>
struct StructTraits<RectOffset> {
  static constexpr const char* kTypeName = "RectOffset";
  static void Describe(TypeBuilder<RectOffset>& b) {
    b.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
  }
};

}  // namespace eng
