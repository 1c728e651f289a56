#include "core/helpers/NavAgentMove.h"

#include <cmath>

#include "core/helpers/NavMeshAgent.h"
#include "core/input/GameInputManager.h"
#include "engine/console/Console.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(NavAgentMove) { b.Field("cam", &NavAgentMove::cam); }

namespace {
bool GroundHit(const eng::Ray& ray, NavRaycastHit& hit) {
  const float dy = ray.direction().y;
  if (std::fabs(dy) < 1e-6f) return false;
  const float t = -ray.origin().y / dy;
  if (t < 0) return false;
  hit.point = ray.GetPoint(t);
  hit.distance = t;
  return true;
}
}  // namespace

void NavAgentMove::Start() {
  agent = eng::Ref<NavMeshAgent>(GetComponent<NavMeshAgent>());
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
  NavRaycastHit hit;
  const Raycaster& cast = raycaster();
  if (!(cast ? cast(ray, hit) : GroundHit(ray, hit))) return;
  hitInfo = hit;
  if (agent) agent->SetDestination(hit.point);
}

}  // namespace Kel
