/*
 * Turns a finished click or tap into a destination: Update filters the pointer, casts a ray from
 * the camera through it and hands the hit point to the agent. It relies on Start having looked up
 * agent and cam; without a camera it returns early, without an agent it only records the hit.
 */
#include "core/helpers/NavAgentMove.h"

#include "core/helpers/NavMeshAgent.h"
#include "core/input/GameInputManager.h"
#include "engine/console/Console.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(NavAgentMove) { b.Field("cam", &NavAgentMove::cam); }

void NavAgentMove::Start() {
  agent = eng::Ref<NavMeshAgent>(GetComponent<NavMeshAgent>());
  // The main camera wins even over a cam that is already set; the fallbacks run only while cam is
  // empty.
  if (eng::Camera* main = eng::Camera::main()) cam = eng::Ref<eng::Camera>(main);
  else if (!cam) {
    if (eng::Camera* current = eng::Camera::current()) cam = eng::Ref<eng::Camera>(current);
    else if (auto all = eng::Camera::allCameras(); !all.empty()) cam = eng::Ref<eng::Camera>(all[0]);
  }
  if (!agent) eng::Console::Error("error agent navmesh");
}

void NavAgentMove::Update() {
  if (!GameInputManager::IsClickTouch() || GameInputManager::IsTouchedUI() || !cam) return;
  const eng::Ray ray = cam->ScreenPointToRay(GameInputManager::TouchPostion());
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(ray, hit)) return;  // no length limit, the default ray-cast layers
  hitInfo = hit;
  if (agent) agent->SetDestination(hit.point);
}

}  // namespace Kel
