/*
 * Moves a world object with the pointer. The start of a drag records the coordinate to keep, each
 * later drag event computes a new position and puts that coordinate back, and the matching
 * callback runs last, so it sees the object already moved.
 */
#include "ui/widgets/drag/QvDragable3d.h"

#include "core/helpers/CoordinateHelper.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace Kel {

ENG_REGISTER(QvDragable3d) {
  b.Field("renderCam", &QvDragable3d::renderCam)
      .Field("lockAxis", &QvDragable3d::lockAxis)
      .Field("m_lockValue", &QvDragable3d::m_lockValue);
}

namespace {

eng::Vector3 Pointer(const eng::PointerEventData& d) { return {d.position.x, d.position.y, 0}; }

// The index of the locked coordinate, or -1.
int LockedIndex(EAxis axis) {
  switch (axis) {
    case EAxis::kX: return 0;
    case EAxis::kY: return 1;
    case EAxis::kZ: return 2;
    default: return -1;
  }
}

}  // namespace

void QvDragable3d::OnBeginDrag(eng::PointerEventData& d) {
  // Recorded only when an axis is locked; with kNone m_lockValue keeps its old value and OnDrag
  // doesn't read it.
  if (const int i = LockedIndex(lockAxis); i >= 0) m_lockValue = transform()->position()[i];
  if (beginDragAction) beginDragAction(Pointer(d));
}

void QvDragable3d::OnDrag(eng::PointerEventData& d) {
  eng::Vector3 p = CoordinateHelper::WorldFollowMousePos(transform(), renderCam.get(), Pointer(d));
  // With kY locked and a drag begun at (2, 5, 0), a followed point of (3, 7, 1) becomes (3, 5, 1).
  if (const int i = LockedIndex(lockAxis); i >= 0) p[i] = m_lockValue;
  transform()->SetPosition(p);
  if (draggingAction) draggingAction(Pointer(d));
}

void QvDragable3d::OnEndDrag(eng::PointerEventData& d) {
  if (endDragAction) endDragAction(Pointer(d));
}

}  // namespace Kel
