#pragma once
#include "engine/anim/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Animator;
}

namespace Kel {

class NavMeshAgent;

// Follows the agent's simulated position itself and tells the animator to "walk" or to
// "wait" as the agent starts and stops.
class NavAgentLocomotion : public eng::Behaviour {
  ENG_TYPE(NavAgentLocomotion, eng::Behaviour)

 public:
  eng::Ref<eng::Animator> anim;  // the first animator of the object or its children
  eng::Ref<NavMeshAgent> agent;
  eng::Vector2 smoothDeltaPosition;
  eng::Vector2 velocity;
  bool isMove = false;

  void Start() override;
  void Update() override;
  void OnAnimatorMove() {}

 private:
  void SetTrigger(const char* name);
};

}  // namespace Kel
