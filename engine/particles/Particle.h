#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

// One live particle, in its system's simulation space (the emitter's own axes when it
// simulates locally, the world otherwise).
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float rotation = 0.0f;  // degrees about the view axis
  float size = 1.0f;
  Color startColor{1, 1, 1, 1};
  float lifetime = 1.0f;
  float age = 0.0f;

  float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace eng
