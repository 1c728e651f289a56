#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// A navigation agent on flat ground: it walks straight toward its destination at its
// speed, keeping its height, and stops within the stopping distance. With updatePosition
// off it only advances nextPosition and leaves the transform to its owner.
class NavMeshAgent : public eng::Behaviour {
  ENG_TYPE(NavMeshAgent, eng::Behaviour)

 public:
  float speed = 3.5f;
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  bool updatePosition = true;
  bool isStopped = false;

  bool SetDestination(const eng::Vector3& target);
  const eng::Vector3& destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  // Distance left to the destination on the ground (0 without a path).
  float remainingDistance() const;
  const eng::Vector3& nextPosition() const { return nextPosition_; }
  void SetNextPosition(const eng::Vector3& p) { nextPosition_ = p; }
  const eng::Vector3& velocity() const { return velocity_; }
  void ResetPath() { hasPath_ = false; velocity_ = eng::Vector3::zero(); }
  void Warp(const eng::Vector3& position);

  void Awake() override;
  void Update() override;

 private:
  eng::Vector3 destination_;
  eng::Vector3 nextPosition_;
  eng::Vector3 velocity_;
  bool hasPath_ = false;
};

}  // namespace Kel
