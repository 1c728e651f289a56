#pragma once

#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Camera;
}

namespace Kel {

class NavMeshAgent;

// Sends the object's agent to where a tap lands: the camera's ray against the colliders of
// the default ray-cast layers; a tap that hits nothing moves nothing.
class NavAgentMove : public eng::Behaviour {
  ENG_TYPE(NavAgentMove, eng::Behaviour)

 public:
  eng::RaycastHit hitInfo;  // the last hit
  eng::Ref<NavMeshAgent> agent;
  eng::Ref<eng::Camera> cam;

  void Start() override;
  void Update() override;
};

}  // namespace Kel
