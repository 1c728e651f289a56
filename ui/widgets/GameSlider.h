#pragma once
#include "engine/ui/Slider.h"

namespace Kel {

// The framework's slider type.
class GameSlider : public eng::Slider {
  ENG_TYPE(GameSlider, eng::Slider)
};

}  // namespace Kel
