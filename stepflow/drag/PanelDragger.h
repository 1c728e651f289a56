#pragma once
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Transform;
}

namespace Kel {

// Moves a target over a bounded area of this object's local space, following the pointer:
// the pointer is projected onto the panel plane (through this object, perpendicular to its
// up axis), turned into the shape's local position, clamped into the area and placed.
// The shapes override only the geometry. A pointer whose ray runs parallel to the panel, or
// meets it behind the camera, leaves the target where it is.
class PanelDragger : public eng::Behaviour {
  ENG_TYPE(PanelDragger, eng::Behaviour)

 public:
  bool isRelative = false;        // keep the grab offset between pointer and target
  bool isRealtimeOffset = false;  // with isRelative: re-base the offset every update
  eng::Vector2 dragScale{1, 1};   // on the pointer's movement along local x and local z
  bool isLerpPos = false;
  int lerpSpeed = 3;

  eng::Transform* Target() const { return target_.get(); }
  void SetTarget(eng::Transform* target) { target_ = eng::Ref<eng::Transform>(target); }
  bool IsDragging() const { return static_cast<bool>(target_); }
  std::function<void()> OnDragBegin, OnDragUpdate, OnDragEnd;

  virtual void DragBegin(eng::Transform* target, const eng::Vector3& pointer);
  virtual void DragUpdate(const eng::Vector3& pointer);
  virtual void DragEnd();
  virtual eng::Vector3 RandomLocalPositionInArea();
  // Where the target stands now, as a local position of the shape.
  virtual eng::Vector3 ConvertTargetPositionToLocalPosition();
  virtual eng::Vector3 ClosestPointInAreaByLocalPosition(const eng::Vector3& local);
  virtual eng::Vector3 ConvertLocalPositionToTargetPosition(const eng::Vector3& local);
  virtual eng::Quaternion ConvertLocalPositionToTargetRotation(const eng::Vector3& local);
  virtual void UpdateTargetTransform(const eng::Vector3& local);

  // The pointer's point on the panel in local space; false when there is none.
  bool ProjectPointer(const eng::Vector3& pointer, eng::Vector3& panelPoint) const;

  const eng::Vector3& beginPos() const { return m_beginPos; }
  const eng::Vector3& projectPos() const { return m_projectPos; }
  const eng::Vector3& dragPos() const { return m_dragPos; }
  const eng::Vector3& dragOffset() const { return m_dragOffset; }

  static void DescribeFields(eng::TypeBuilder<PanelDragger>& b);

 protected:
  eng::Ref<eng::Transform> target_;
  eng::Vector3 m_beginPos;
  eng::Vector3 m_projectPos;
  eng::Vector3 m_dragPos;
  eng::Vector3 m_dragOffset;
};

}  // namespace Kel
