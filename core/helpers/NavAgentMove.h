#pragma once
#include <functional>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Camera;
}

namespace Kel {

class NavMeshAgent;

// Where a ray met the world.
struct NavRaycastHit {
  eng::Vector3 point;
  float distance = 0.0f;
};

// Sends the object's agent to where a tap lands.
class NavAgentMove : public eng::Behaviour {
  ENG_TYPE(NavAgentMove, eng::Behaviour)

 public:
  NavRaycastHit hitInfo;
  eng::Ref<NavMeshAgent> agent;
  eng::Ref<eng::Camera> cam;

  void Start() override;
  void Update() override;

  // The world's ray cast against the default layers; installed by the physics layer.
  // Until then rays hit the ground plane y = 0.
  using Raycaster = std::function<bool(const eng::Ray& ray, NavRaycastHit& hit)>;
  static void SetRaycaster(Raycaster cast) { raycaster() = std::move(cast); }

 private:
  static Raycaster& raycaster() {
    static Raycaster r;
    return r;
  }
};

}  // namespace Kel
