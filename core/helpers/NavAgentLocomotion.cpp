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

namespace {
eng::Component* FindAnimator(eng::GameObject* go) {
  if (eng::Component* c = go->GetComponent("Animator")) return c;
  eng::Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (eng::Component* c = FindAnimator(t->GetChild(i)->gameObject())) return c;
  return nullptr;
}
}  // namespace

void NavAgentLocomotion::Start() {
  anim = eng::Ref<eng::Component>(FindAnimator(gameObject()));
  agent = eng::Ref<NavMeshAgent>(GetComponent<NavMeshAgent>());
  if (agent) agent->updatePosition = false;
}

void NavAgentLocomotion::SetTrigger(const char* name) {
  eng::Component* a = anim.get();
  if (!a) return;
  if (const eng::MethodFn* fn = a->GetType().FindMethod("SetTrigger")) (*fn)(*a, std::any(std::string(name)));
}

void NavAgentLocomotion::Update() {
  if (!agent) return;
  eng::Transform* t = transform();
  const eng::Vector3 w = agent->nextPosition() - t->position();
  const eng::Vector2 step(eng::Vector3::Dot(w, t->right()), eng::Vector3::Dot(w, t->forward()));
  const float dt = eng::Time::deltaTime();
  const float s = std::clamp(std::min(1.0f, dt / 0.15f), 0.0f, 1.0f);
  smoothDeltaPosition = eng::Vector2::Lerp(smoothDeltaPosition, step, s);
  if (dt > 1e-5f) velocity = smoothDeltaPosition / dt;
  const bool moving = velocity.magnitude() > 0.5f && agent->remainingDistance() > agent->radius;
  if (moving != isMove) {
    SetTrigger(moving ? "walk" : "wait");
    isMove = moving;
  }
  t->SetPosition(agent->nextPosition());
}

}  // namespace Kel
