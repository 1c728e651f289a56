#pragma once
#include "engine/math/Keyframe.h"
#include "engine/object/TypeRegistry.h"

// Lets keyed curves be stored as key lists in registered fields (clips, curve settings).
template <>
struct eng::StructTraits<eng::Keyframe> {
  static constexpr const char* kTypeName = "Keyframe";
  static void Describe(eng::TypeBuilder<eng::Keyframe>& b) {
    b.Field("time", &eng::Keyframe::time)
        .Field("value", &eng::Keyframe::value)
        .Field("inTangent", &eng::Keyframe::inTangent)
        .Field("outTangent", &eng::Keyframe::outTangent);
  }
};
