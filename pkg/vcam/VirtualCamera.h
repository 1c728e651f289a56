#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/vcam/CameraState.h"
#include "pkg/vcam/LensSettings.h"

namespace eng {
class Transform;
}

namespace pkg::vcam {

// A camera position that the brain on the real camera can make live. The enabled one with
// the highest priority is live; among equals, the one enabled or moved to the top last.
// With a follow target it keeps followOffset (world space) from that target; with a look-at
// target it turns toward it; otherwise it stays where its own transform is. It writes its
// state into its own transform as it updates.
class VirtualCamera : public eng::Behaviour {
  ENG_TYPE(VirtualCamera, eng::Behaviour)

 public:
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  eng::Transform* Follow() const { return follow_.get(); }
  void SetFollow(eng::Transform* target) { follow_ = eng::Ref<eng::Transform>(target); }
  eng::Transform* LookAt() const { return lookAt_.get(); }
  void SetLookAt(eng::Transform* target) { lookAt_ = eng::Ref<eng::Transform>(target); }
  // The follow body's offset from its target.
  const eng::Vector3& followOffset() const { return followOffset_; }
  void SetFollowOffset(const eng::Vector3& offset) { followOffset_ = offset; }
  const LensSettings& lens() const { return lens_; }
  LensSettings& mutableLens() { return lens_; }
  void SetLens(const LensSettings& lens) { lens_ = lens; }

  // Wins ties of priority from now on.
  void MoveToTopOfPrioritySubqueue();
  // True while a brain shows this camera (alone or as the end of a blend).
  bool IsLive() const;
  const std::string& Name() const;

  // Follows and aims, writes the transform, and answers the state.
  CameraState UpdateCameraState();
  const CameraState& State() const { return state_; }
  uint64_t activationStamp() const { return stamp_; }

  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(eng::TypeBuilder<VirtualCamera>& b);

 private:
  int priority_ = 10;
  eng::Ref<eng::Transform> follow_;
  eng::Ref<eng::Transform> lookAt_;
  eng::Vector3 followOffset_{0, 0, -10};
  LensSettings lens_;
  CameraState state_;
  uint64_t stamp_ = 0;
};

}  // namespace pkg::vcam
