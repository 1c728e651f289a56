/*
 * Moves an object along its navigation agent's path and switches its walk and wait animations.
 * Start finds the animator and agent; Update then measures the agent's lead over the transform,
 * smooths it into a velocity, picks the animation and finally closes the gap.
 */
#include "core/helpers/NavAgentLocomotion.h"

#include <algorithm>
#include <string>

#include "core/helpers/NavMeshAgent.h"
#include "engine/object/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(NavAgentLocomotion) {}

void NavAgentLocomotion::Start() {
  anim = eng::Ref<eng::Animator>(GetComponentInChildren<eng::Animator>());
  agent = eng::Ref<NavMeshAgent>(GetComponent<NavMeshAgent>());
  if (agent) agent->updatePosition = false;
}

void NavAgentLocomotion::SetTrigger(const char* name) {
  if (eng::Animator* animator = anim.get()) animator->SetTrigger(name);
}

void NavAgentLocomotion::Update() {
  if (!agent) return;
  eng::Transform* t = transform();
  const eng::Vector3 w = agent->nextPosition() - t->position();
  // The offset in the object's own axes: x is sideways, y is forward.
  const eng::Vector2 step(eng::Vector3::Dot(w, t->right()), eng::Vector3::Dot(w, t->forward()));
  const float dt = eng::Time::deltaTime();
  // The blend weight grows with frame time: 0.03 s gives 0.2, and from 0.15 s on the new step
  // replaces the old value entirely.
  const float s = std::clamp(std::min(1.0f, dt / 0.15f), 0.0f, 1.0f);
  smoothDeltaPosition = eng::Vector2::Lerp(smoothDeltaPosition, step, s);
  // A near-zero frame time keeps the last velocity instead of dividing by it.
  if (dt > 1e-5f) velocity = smoothDeltaPosition / dt;
  const bool moving = velocity.magnitude() > 0.5f && agent->remainingDistance() > agent->radius;
  // Fires on a change only, so the trigger is not set again every frame.
  if (moving != isMove) {
    SetTrigger(moving ? "walk" : "wait");
    isMove = moving;
  }
  // Has to follow the measurement above; moving first would make the offset zero.
  t->SetPosition(agent->nextPosition());
}

}  // namespace Kel
