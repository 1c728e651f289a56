/*
 * Gives the type registry a name and field list for a gradient and for its keys; the gradient
 * registers only its key list, whose elements are described by the key specialization.
 */
#pragma once
#include "engine/math/Gradient.h"
#include "engine/object/TypeRegistry.h"

// Lets gradients be stored in registered fields as {"keys": [{"time": 0, "color": ...}]}.
template <>
struct eng::StructTraits<eng::GradientKey> {
  static constexpr const char* kTypeName = "GradientKey";
  static void Describe(eng::TypeBuilder<eng::GradientKey>& b) {
    b.Field("time", &eng::GradientKey::time).Field("color", &eng::GradientKey::color);
  }
};

template <>
struct eng::StructTraits<eng::Gradient> {
  static constexpr const char* kTypeName = "Gradient";
  static void Describe(eng::TypeBuilder<eng::Gradient>& b) { b.Field("keys", &eng::Gradient::keys); }
};
