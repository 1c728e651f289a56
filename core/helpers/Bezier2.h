/*
 * Evaluates a curve from three points and describes those points to the engine's type registry by
 * name.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/TypeRegistry.h"

namespace CommonUtility {

// A quadratic Bezier curve through its three control points.
struct Bezier2 {
  eng::Vector3 p0;
  eng::Vector3 p1;
  eng::Vector3 p2;

  Bezier2() = default;
  Bezier2(const eng::Vector3& a, const eng::Vector3& b, const eng::Vector3& c) : p0(a), p1(b), p2(c) {}

  // t is not clamped.
  eng::Vector3 GetPointAtTime(float t) const {
    // The usual weights (1-t)², 2t(1-t) and t², regrouped by powers of t. With x values 0, 1 and 4
    // and t = 0.5 this gives 0 + 1 + 0.5 = 1.5.
    return p0 + (p1 - p0) * (2.0f * t) + (p0 - p1 * 2.0f + p2) * (t * t);
  }
};

}  // namespace CommonUtility

template <>
struct eng::StructTraits<CommonUtility::Bezier2> {
  static constexpr const char* kTypeName = "Bezier2";
  static void Describe(eng::TypeBuilder<CommonUtility::Bezier2>& b) {
    b.Field("p0", &CommonUtility::Bezier2::p0).Field("p1", &CommonUtility::Bezier2::p1).Field("p2", &CommonUtility::Bezier2::p2);
  }
};
