#pragma once
#include "engine/object/TypeRegistry.h"

namespace eng {

// A number of particles emitted at once, `time` seconds into each cycle of the system,
// repeated `cycles` times (0: for the rest of the cycle) every `interval` seconds.
struct ParticleBurst {
  float time = 0.0f;
  int count = 30;
  int cycles = 1;
  float interval = 0.01f;

  friend constexpr bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
};

template <>
struct StructTraits<ParticleBurst> {
  static constexpr const char* kTypeName = "ParticleBurst";
  static void Describe(TypeBuilder<ParticleBurst>& b) {
    b.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
  }
};

}  // namespace eng
