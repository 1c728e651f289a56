#pragma once
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// One corner of UI geometry: position in the graphic's local space, colour, texture
// coordinates (0..1, origin at the texture's bottom-left).
struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
};

}  // namespace eng
