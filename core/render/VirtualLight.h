#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
}  // namespace eng

namespace Kel {

// Feeds the direction toward a target object to the object's shared materials as
// "_MainLightDirection", only when that direction changes.
class VirtualLight : public eng::Behaviour {
  ENG_TYPE(VirtualLight, eng::Behaviour)

 public:
  eng::Ref<eng::Transform> virtualLightTarget;
  eng::Ref<eng::MeshRenderer> m_meshRenderer;
  eng::Ref<eng::SkinnedMeshRenderer> m_skinMeshRenderer;
  eng::Vector3 m_offset;
  eng::Vector3 m_preOffset;

  void Start() override;
  void Update() override;
};

}  // namespace Kel
