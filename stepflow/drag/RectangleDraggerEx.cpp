/*
 * Replaces the absolute placement of the base drag with steps: each update adds the pointer's
 * movement since the previous one to the target's local position.
 */
#include "stepflow/drag/RectangleDraggerEx.h"

#include "engine/scene/Transform.h"

namespace Kel {

ENG_REGISTER(RectangleDraggerEx) {}

void RectangleDraggerEx::DragUpdate(const eng::Vector3& pointer) {
  if (!IsDragging()) return;
  eng::Vector3 p;
  if (!ProjectPointer(pointer, p)) return;
  m_projectPos = p;
  // A value near zero stands for no previous point, so the first update yields no movement instead
  // of a jump. DragEnd restores that state for the next drag.
  if (m_currentPos.sqrMagnitude() < 1e-10f) m_currentPos = m_projectPos;
  const eng::Vector3 delta = m_projectPos - m_currentPos;
  m_currentPos = m_projectPos;
  eng::Transform* target = Target();
  target->SetLocalPosition(target->localPosition() + eng::Vector3(delta.x * dragScale.x, 0, delta.z * dragScale.y));
  if (OnDragUpdate) OnDragUpdate();
}

void RectangleDraggerEx::DragEnd() {
  PanelDragger::DragEnd();
  m_currentPos = eng::Vector3::zero();
}

}  // namespace Kel
