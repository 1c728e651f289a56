#pragma once
#include "engine/math/Color.h"

namespace eng {

// One key of a Gradient: a colour (alpha included) at a time in [0, 1].
struct GradientKey {
  float time = 0.0f;
  Color color{1, 1, 1, 1};

  friend constexpr bool operator==(const GradientKey&, const GradientKey&) = default;
};

}  // namespace eng
