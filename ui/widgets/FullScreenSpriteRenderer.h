#pragma once
#include "engine/scene/Behaviour.h"

namespace Kel {

// At start, scales the sprite on its object to cover the main camera's orthographic view,
// keeping the ratio of its x and y scale (z scale becomes 0).
class FullScreenSpriteRenderer : public eng::Behaviour {
  ENG_TYPE(FullScreenSpriteRenderer, eng::Behaviour)

 public:
  void Start() override;
};

}  // namespace Kel
