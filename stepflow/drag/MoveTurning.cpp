/*
 * Compares the object's position late in each frame with the last one it acted on, turns the
 * object by the angle to that movement, then reports the distance. The reference position moves on
 * only when a movement is long enough to act on.
 */
#include "stepflow/drag/MoveTurning.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "stepflow/drag/DragGeometry.h"

namespace Kel {

ENG_REGISTER(MoveTurning) { MoveTurning::DescribeFields(b); }

void MoveTurning::DescribeFields(eng::TypeBuilder<MoveTurning>& b) {
  b.Field("moveDistance", &MoveTurning::moveDistance)
      .Field("isTwoSide", &MoveTurning::isTwoSide)
      .Field("isTurnLerp", &MoveTurning::isTurnLerp)
      .Field("lerpSpeed", &MoveTurning::lerpSpeed);
}

void MoveTurning::OnEnable() {
  // Starting from the present position keeps a move made while disabled from counting as movement.
  m_position = transform()->position();
  m_forward = eng::Vector3::zero();
}

void MoveTurning::LateUpdate() {
  const eng::Vector3 now = transform()->position();
  const eng::Vector3 m = now - m_position;
  m_forward = m;
  const float dist = m.magnitude();
  // Returning before m_position is updated lets slow movement add up: with a limit of 0.01,
  // straight steps of 0.004 pass on the third, at 0.012.
  if (dist < moveDistance) return;
  const eng::Vector3 local = transform()->InverseTransformDirection(m);
  m_forward = eng::Vector3(local.x, 0, local.z);
  // The angle from local forward (0, 0, 1) in the object's ground plane.
  float yaw = drag_geometry::AngleFromUp(m_forward.x, m_forward.z);
  if (m_forward.x < 0) yaw = -yaw;
  bool forward = true;
  if (isTwoSide && (yaw > 90 || yaw < -90)) {
    // Turns the tail toward the movement instead of the front: a yaw of 170 becomes -10 and the
    // distance is reported as negative.
    yaw += yaw > 90 ? -180 : 180;
    forward = false;
  }
  // The share is held to 1 so that a long frame can't overshoot. At speed 5 and 0.02 seconds it is
  // 0.1, so a yaw of 90 turns by 9.
  if (isTurnLerp) yaw *= eng::Mathf::Clamp01(lerpSpeed * eng::Time::deltaTime());
  transform()->Rotate(eng::Vector3::up(), yaw, eng::Space::Self);
  m_position = now;
  if (OnForwardMoved) OnForwardMoved(forward ? dist : -dist);
}

}  // namespace Kel
