#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace eng {
class GameObject;
}

namespace pkg::gesture {

// How a screen point becomes a world point, through `camera` (the main camera when unset):
//   FixedDistance       the point `distance` in front of the camera;
//   AutoDistance        the point as deep in front of the camera as the reference object
//                       (`distance` when there is none or it is behind the camera);
//   DepthIntersection   where the finger's ray first hits a collider on `layers`, else as
//                       FixedDistance;
//   HeightIntersection  where the finger's ray meets the level plane y = `distance`.
struct ScreenDepth {
  enum class Conversion { FixedDistance = 0, AutoDistance = 1, DepthIntersection = 2, HeightIntersection = 3 };

  Conversion conversion = Conversion::FixedDistance;
  eng::Ref<eng::Camera> camera;
  int layers = eng::Physics::kDefaultRaycastLayers;
  float distance = 10;

  ScreenDepth() = default;
  ScreenDepth(Conversion conversion, float distance) : conversion(conversion), distance(distance) {}

  // False (the world point untouched) without a camera, or when the ray misses the plane.
  bool Convert(const eng::Vector2& screen, eng::Vector3& world, const eng::GameObject* reference = nullptr) const;
  // The world movement between two screen points; zero when either cannot be converted.
  eng::Vector3 ConvertDelta(const eng::Vector2& lastScreen, const eng::Vector2& screen,
                            const eng::GameObject* reference = nullptr) const;
};

}  // namespace pkg::gesture

template <>
struct eng::StructTraits<pkg::gesture::ScreenDepth> {
  static constexpr const char* kTypeName = "ScreenDepth";
  static void Describe(TypeBuilder<pkg::gesture::ScreenDepth>& b) {
    using D = pkg::gesture::ScreenDepth;
    b.Field("conversion", &D::conversion).Field("camera", &D::camera).Field("layers", &D::layers)
        .Field("distance", &D::distance);
  }
};
