#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/RenderTexture.h"

namespace Kel {

// One timed stroke of the colour diffusion: it grows from fromRadius to toRadius over
// `duration` seconds from `time` (game time), on the texture it was started on.
struct PaintLine {
  eng::Color color{1, 1, 1, 1};
  eng::Vector2 fromPoint;
  eng::Vector2 toPoint;
  float fromRadius = 0.0f;
  float toRadius = 0.1f;
  float duration = 0.0f;
  float time = 0.0f;
  float hardness = 1.0f;
  bool gradient = false;
  eng::Ref<eng::RenderTexture> texture;
};

}  // namespace Kel
