/*
 * Moves an agent in a straight line toward a stored destination, one step per Update.
 * SetDestination starts the path, Update advances nextPosition_ and derives velocity_ from the
 * step taken, and ResetPath, Warp or reaching the point itself ends it. Awake seeds nextPosition_,
 * from which SetDestination takes the height, so it has to run first.
 */
#include "core/helpers/NavMeshAgent.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(NavMeshAgent) {
  b.Field("speed", &NavMeshAgent::speed)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("radius", &NavMeshAgent::radius)
      .Field("updatePosition", &NavMeshAgent::updatePosition);
}

void NavMeshAgent::Awake() { nextPosition_ = transform()->position(); }

bool NavMeshAgent::SetDestination(const eng::Vector3& target) {
  destination_ = eng::Vector3(target.x, nextPosition_.y, target.z);
  hasPath_ = true;
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_) return 0.0f;
  return eng::Vector3::Distance(nextPosition_, destination_);
}

void NavMeshAgent::Warp(const eng::Vector3& position) {
  nextPosition_ = position;
  transform()->SetPosition(position);
  ResetPath();
}

void NavMeshAgent::Update() {
  if (updatePosition) nextPosition_ = transform()->position();
  const float dt = eng::Time::deltaTime();
  velocity_ = eng::Vector3::zero();
  if (hasPath_ && !isStopped && dt > 0) {
    const eng::Vector3 to = destination_ - nextPosition_;
    const float left = to.magnitude();
    // Inside the stopping distance the agent stands still but keeps its path, so remainingDistance
    // still reports the gap. The path ends, with the position snapped onto the target, once the
    // rest is negligible.
    if (left <= std::max(stoppingDistance, 1e-4f)) {
      hasPath_ = left > 1e-4f && stoppingDistance > 0;
      if (!hasPath_) nextPosition_ = destination_;
    } else {
      // The cap prevents overshooting: at speed 3.5 and dt 0.1 a full step is 0.35, but with 0.2
      // left and no stopping distance it is 0.2, a velocity of 2.
      const float step = std::min(left - stoppingDistance, speed * dt);
      nextPosition_ += to / left * step;
      velocity_ = to / left * (step / dt);
    }
  }
  if (updatePosition) transform()->SetPosition(nextPosition_);
}

}  // namespace Kel
