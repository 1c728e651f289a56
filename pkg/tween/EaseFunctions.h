#pragma once
#include <string_view>

#include "pkg/tween/Ease.h"

namespace pkg::tween {

// The ease curves: time fraction t in [0, 1] to progress (which Back and Elastic carry
// beyond 0 and 1).
class EaseFunctions {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;

  // overshoot shapes Back; amplitude (at least 1) and period (0: the ease's own) shape Elastic.
  static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float amplitude = 1.0f,
                        float period = 0.0f);
  // "OutQuad", "outQuad", "easeOutQuad" and "Ease.OutQuad" all name OutQuad; found is false
  // (and the answer Unset) for a name that is no ease.
  static Ease FromName(std::string_view name, bool* found = nullptr);
  static const char* Name(Ease ease);
};

}  // namespace pkg::tween
