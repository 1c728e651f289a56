#pragma once
#include "engine/scene/Behaviour.h"

namespace eng {

// Clips the UI below its object to the object's rectangle, needing no graphic.
class RectMask2D : public Behaviour {
  ENG_TYPE(RectMask2D, Behaviour)
};

}  // namespace eng
