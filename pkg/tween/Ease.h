#pragma once
#include "engine/object/EnumValues.h"

namespace pkg::tween {

// The standard eases, numbered as authored content stores them (Linear is 1).
enum class Ease {
  Unset = 0,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Custom = 100,  // a keyed curve or a function given with SetEase
};

}  // namespace pkg::tween

// The standard eases and Custom; nothing between them.
template <>
struct eng::EnumValues<pkg::tween::Ease> {
  static constexpr bool Valid(int64_t v) {
    return (v >= 0 && v <= static_cast<int64_t>(pkg::tween::Ease::InOutBounce)) ||
           v == static_cast<int64_t>(pkg::tween::Ease::Custom);
  }
};
