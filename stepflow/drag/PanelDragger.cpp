/*
 * Runs a drag from pointer to target. The pointer's ray is cut with the panel plane, the hit
 * becomes a local position with scale and offset applied, the shape's clamp bounds it, and
 * UpdateTargetTransform converts it to a world position and rotation. A set target is what marks a
 * drag as running, so DragBegin must come before DragUpdate, and DragEnd clears it. Shapes
 * override the clamp and the conversions, and the begin, projected and offset positions are shared
 * between the steps.
 */
#include "stepflow/drag/PanelDragger.h"

#include <cmath>

#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Kel {

ENG_REGISTER(PanelDragger) { PanelDragger::DescribeFields(b); }

void PanelDragger::DescribeFields(eng::TypeBuilder<PanelDragger>& b) {
  b.Field("isRelative", &PanelDragger::isRelative)
      .Field("isRealtimeOffset", &PanelDragger::isRealtimeOffset)
      .Field("dragScale", &PanelDragger::dragScale)
      .Field("isLerpPos", &PanelDragger::isLerpPos)
      .Field("lerpSpeed", &PanelDragger::lerpSpeed);
}

bool PanelDragger::ProjectPointer(const eng::Vector3& pointer, eng::Vector3& panelPoint) const {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return false;
  const eng::Ray ray = camera->ScreenPointToRay(pointer);
  const eng::Vector3 direction = ray.direction();  // unit, or zero when too short
  const eng::Vector3 up = transform()->up();
  const float along = eng::Vector3::Dot(direction, up);
  if (std::fabs(along) < 1e-6f) return false;  // parallel to the panel
  // Ray and plane intersection: from 10 above the panel looking straight down, the dot product is
  // -10 and along is -1, so t is 10.
  const float t = eng::Vector3::Dot(transform()->position() - ray.origin(), up) / along;
  if (t < 0) return false;  // the panel lies behind the camera
  panelPoint = transform()->InverseTransformPoint(ray.origin() + direction * t);
  return true;
}

void PanelDragger::DragBegin(eng::Transform* target, const eng::Vector3& pointer) {
  // Comes first because the conversion below reads the target through Target(). A null target ends
  // here, with any earlier drag dropped and no callback raised.
  SetTarget(target);
  if (!target) return;
  const eng::Vector3 standing = ConvertTargetPositionToLocalPosition();
  eng::Vector3 projected;
  if (!ProjectPointer(pointer, projected)) {
    // No point under the finger: the drag runs, from where the target stands.
    m_projectPos = m_beginPos = standing;
    m_dragPos = standing;
    m_dragOffset = eng::Vector3::zero();
    if (OnDragBegin) OnDragBegin();
    return;
  }
  m_projectPos = projected;
  m_beginPos = m_projectPos;
  m_dragPos = ClosestPointInAreaByLocalPosition(standing);
  if (isRelative) {
    // Keeps the gap at the grab: a pointer at x 0.2 and a target at 0.5 give 0.3, so moving the
    // pointer to 0.4 at scale 1 puts the target at 0.7 before the clamp.
    m_dragOffset = m_dragPos - m_projectPos;
  } else {
    m_dragPos = ClosestPointInAreaByLocalPosition(m_projectPos);
    m_dragOffset = eng::Vector3::zero();
  }
  // Placed at once, so without isRelative the target jumps to the pointer on the press, before any
  // movement.
  UpdateTargetTransform(m_dragPos);
  if (OnDragBegin) OnDragBegin();
}

void PanelDragger::DragUpdate(const eng::Vector3& pointer) {
  if (!IsDragging()) return;
  eng::Vector3 p;
  if (!ProjectPointer(pointer, p)) return;
  if (isLerpPos) {
    // Moves the projected point part of the way to the pointer, 0.3 of the gap at speed 3 and 0.1
    // seconds. The clamp to 1 stops a long frame from overshooting.
    const float f = eng::Mathf::Clamp01(eng::Time::deltaTime() * static_cast<float>(lerpSpeed));
    m_projectPos += (p - m_projectPos) * f;
  } else {
    m_projectPos = p;
  }
  // Scale applies to the whole movement since the drag began, not to the last step, so rounding
  // doesn't build up. The second component of dragScale belongs to z, and y takes no part in the
  // pointer's movement.
  const eng::Vector3 candidate(m_beginPos.x + (m_projectPos.x - m_beginPos.x) * dragScale.x + m_dragOffset.x,
                               m_beginPos.y + m_dragOffset.y,
                               m_beginPos.z + (m_projectPos.z - m_beginPos.z) * dragScale.y + m_dragOffset.z);
  m_dragPos = ClosestPointInAreaByLocalPosition(candidate);
  // Takes up what the clamp cut off, so the target reacts as soon as the pointer turns back. At
  // scale 1 without smoothing or a grab offset, a pointer at 0.8 held to 0.5 gives -0.3, and going
  // back to 0.7 yields 0.4.
  if (isRelative && isRealtimeOffset) m_dragOffset = m_dragPos - p;
  UpdateTargetTransform(m_dragPos);
  if (OnDragUpdate) OnDragUpdate();
}

void PanelDragger::DragEnd() {
  if (!IsDragging()) return;
  // Called before the target is cleared, so the handler can still read which object was dragged.
  if (OnDragEnd) OnDragEnd();
  SetTarget(nullptr);
}

eng::Vector3 PanelDragger::RandomLocalPositionInArea() { return eng::Vector3::zero(); }

eng::Vector3 PanelDragger::ConvertTargetPositionToLocalPosition() {
  eng::Transform* target = Target();
  return target ? transform()->InverseTransformPoint(target->position()) : eng::Vector3::zero();
}

// The plain panel has no bounds; shapes override this to limit the area.
eng::Vector3 PanelDragger::ClosestPointInAreaByLocalPosition(const eng::Vector3& local) { return local; }

eng::Vector3 PanelDragger::ConvertLocalPositionToTargetPosition(const eng::Vector3& local) {
  return transform()->TransformPoint(local);
}

eng::Quaternion PanelDragger::ConvertLocalPositionToTargetRotation(const eng::Vector3&) {
  eng::Transform* target = Target();
  return target ? target->rotation() : eng::Quaternion::identity();
}

void PanelDragger::UpdateTargetTransform(const eng::Vector3& local) {
  eng::Transform* target = Target();
  if (!target) return;
  target->SetPosition(ConvertLocalPositionToTargetPosition(local));
  target->SetRotation(ConvertLocalPositionToTargetRotation(local));
}

}  // namespace Kel
