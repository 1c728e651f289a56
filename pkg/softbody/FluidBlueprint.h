#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/TypeRegistry.h"

namespace pkg::softbody {

// What an emitter's particles are: how many may live at once, their size and the fluid's
// behaviour, and the values new particles start with.
struct FluidBlueprint {
  int capacity = 1000;            // particles alive at once, at most
  float particleSpacing = 0.05f;  // rest distance between neighbours; the radius is half
  float smoothing = 2.0f;         // the density kernel's radius, in spacings
  float restDensity = 1000.0f;    // kg/m³: gives the particles' mass against soft bodies
  float viscosity = 0.05f;        // 0..1: share of the neighbours' mean velocity taken each step
  float diffusion = 0.0f;         // 0..1: the same for user data
  eng::Vector4 diffusionData;     // the user data a new particle starts with
  eng::Color color{1, 1, 1, 1};   // a new particle's colour, unless the emitter takes its shape's

  float radius() const { return particleSpacing * 0.5f; }
  float mass() const { return restDensity * particleSpacing * particleSpacing * particleSpacing; }
};

}  // namespace pkg::softbody

template <>
struct eng::StructTraits<pkg::softbody::FluidBlueprint> {
  static constexpr const char* kTypeName = "FluidBlueprint";
  static void Describe(TypeBuilder<pkg::softbody::FluidBlueprint>& b) {
    using B = pkg::softbody::FluidBlueprint;
    b.Field("capacity", &B::capacity)
        .Field("particleSpacing", &B::particleSpacing)
        .Field("smoothing", &B::smoothing)
        .Field("restDensity", &B::restDensity)
        .Field("viscosity", &B::viscosity)
        .Field("diffusion", &B::diffusion)
        .Field("diffusionData", &B::diffusionData)
        .Field("color", &B::color);
  }
};
