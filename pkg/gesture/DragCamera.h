#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "pkg/gesture/FingerFilter.h"
#include "pkg/gesture/ScreenDepth.h"

namespace pkg::gesture {

// Pans its object (a camera, or the rig a camera hangs under) so that the world under the
// fingers stays under them: late in every frame the move of the followed fingers' centre
// becomes a world move through the screen-depth conversion, and the object moves against
// it, times `sensitivity`. With a positive `damping` the move is eased in over several
// frames (the gesture service's damping factor); a positive `inertia` keeps part of what
// is left gliding on after the fingers lift. A subclass bounds the moves in SetCameraPos.
class DragCamera : public eng::Behaviour {
  ENG_TYPE(DragCamera, Behaviour)

 public:
  static void DescribeFields(eng::TypeBuilder<DragCamera>& b);

  FingerFilter use;
  ScreenDepth screenDepth;
  float sensitivity = 1;
  float damping = -1;  // 0 or less: no easing
  float inertia = 0;   // 0..1

  void AddFinger(const FingerPtr& finger) { use.AddFinger(finger); }
  void RemoveFinger(const FingerPtr& finger) { use.RemoveFinger(finger); }
  void RemoveAllFingers() { use.RemoveAllFingers(); }

  // Where a drag step puts the object, in world space.
  virtual void SetCameraPos(const eng::Vector3& position);

  // The part of the fingers' moves not applied yet (local space).
  const eng::Vector3& remainingDelta() const { return remainingDelta_; }

  void LateUpdate() override;
  void OnDisable() override;

 protected:
  eng::Vector3 remainingDelta_;
};

}  // namespace pkg::gesture
