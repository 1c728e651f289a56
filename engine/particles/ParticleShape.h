#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/EnumValues.h"
#include "engine/object/TypeRegistry.h"

namespace eng {

class Random;

// Where new particles start and which way they fly, in the emitter's own axes:
// Cone: from a disc of `radius` in the xy plane, along +z, opening by `angle` degrees
//       toward the rim (radius 0 is a point that sprays inside the cone);
// Sphere: from inside a ball of `radius`, outward;
// Box: from inside a box of size `box` centred on the emitter, along +z;
// Edge: from a line of length 2 × `radius` along x, along +y.
enum class ParticleShapeType { Cone = 0, Sphere = 1, Box = 2, Edge = 3 };

struct ParticleShape {
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float angle = 25.0f;
  float radius = 1.0f;
  Vector3 box{1, 1, 1};

  // A start position and a unit direction.
  void Sample(Random& random, Vector3& position, Vector3& direction) const;

  friend bool operator==(const ParticleShape&, const ParticleShape&) = default;
};

template <>
struct StructTraits<ParticleShape> {
  static constexpr const char* kTypeName = "ParticleShape";
  static void Describe(TypeBuilder<ParticleShape>& b) {
    b.Field("shapeType", &ParticleShape::shapeType)
        .Field("angle", &ParticleShape::angle)
        .Field("radius", &ParticleShape::radius)
        .Field("box", &ParticleShape::box);
  }
};

}  // namespace eng

ENG_ENUM_VALUES(eng::ParticleShapeType, eng::ParticleShapeType::Cone, eng::ParticleShapeType::Edge)
