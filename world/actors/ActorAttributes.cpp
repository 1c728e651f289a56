/*
 * Exposes the actor tuning to the type registry and keeps the move speed above zero. The registry
 * binds straight to the members and bypasses the setters, so MoveSpeed applies the floor again on
 * reading.
 */
#include "world/actors/ActorAttributes.h"

#include <algorithm>
#include <cmath>

namespace Kel {

ENG_REGISTER(ActorAttributes) { ActorAttributes::DescribeFields(b); }

void ActorAttributes::DescribeFields(eng::TypeBuilder<ActorAttributes>& b) {
  b.Field("idleAnim", &ActorAttributes::idleAnim)
      .Field("moveAnim", &ActorAttributes::moveAnim)
      .Field("moveInput", &ActorAttributes::moveInput)
      .Field("MoveSpeed", &ActorAttributes::m_moveSpeed)
      .Field("RotateSpeed", &ActorAttributes::m_rotateSpeed)
      .Field("MoveSpeedCof", &ActorAttributes::m_moveSpeedCof)
      .Field("MoveSpeedSmoothing", &ActorAttributes::m_moveSpeedSmoothing);
}

// A speed authored as 0 (or less) reads as the least speed.
float ActorAttributes::MoveSpeed() const { return std::max(m_moveSpeed, kLeastSpeed); }

void ActorAttributes::SetMoveSpeed(float value) { m_moveSpeed = std::max(value, kLeastSpeed); }

// Each axis is tested alone: input (0.1, 0.1) counts as still, while (0.11, 0) counts as moving.
bool ActorAttributes::IfInputMoving() const { return std::fabs(moveInput.x) > 0.1f || std::fabs(moveInput.y) > 0.1f; }

}  // namespace Kel
