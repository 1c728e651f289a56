#pragma once
#include "engine/math/Color.h"

namespace eng {

// Scene-wide lighting settings of the current engine.
class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(const Color& color);
};

}  // namespace eng
