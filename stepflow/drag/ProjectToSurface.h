#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

enum class EProjectDirection { TransformUp = 0, CameraPos = 1 };

// Puts projTarget on the surface of the colliders below this object (TransformUp: along its
// down axis) or behind it seen from the main camera (CameraPos), within projDistance on either
// side, and can turn the target's up axis to the surface normal.
class ProjectToSurface : public eng::Behaviour {
  ENG_TYPE(ProjectToSurface, eng::Behaviour)

 public:
  int projMask = 0;  // layers the ray may hit; none: Project does nothing
  eng::Ref<eng::Transform> projTarget;
  EProjectDirection projDirection = EProjectDirection::TransformUp;
  float projDistance = 50.0f;
  bool isUpNormal = true;
  bool isUpLerp = true;
  float upLerpSpeed = 5.0f;

  // True when the target was placed.
  bool Project();

  static void DescribeFields(eng::TypeBuilder<ProjectToSurface>& b);
};

}  // namespace Kel
