/*
 * Works out where a virtual camera stands and looks from its targets, and keeps the result in
 * state_ for the brains to read. Enabling takes a fresh stamp, joins VCamSystem and computes a
 * first state; after that the brains call UpdateCameraState before they read State.
 */
#include "pkg/vcam/VirtualCamera.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/vcam/CameraBrain.h"
#include "pkg/vcam/VCamSystem.h"

namespace pkg::vcam {

ENG_REGISTER(VirtualCamera) { VirtualCamera::DescribeFields(b); }

void VirtualCamera::DescribeFields(eng::TypeBuilder<VirtualCamera>& b) {
  b.Field("priority", &VirtualCamera::priority_)
      .Field("follow", &VirtualCamera::follow_)
      .Field("lookAt", &VirtualCamera::lookAt_)
      .Field("followOffset", &VirtualCamera::followOffset_)
      .Field("lens", &VirtualCamera::lens_);
}

void VirtualCamera::MoveToTopOfPrioritySubqueue() { stamp_ = VCamSystem::Current().NextStamp(); }

bool VirtualCamera::IsLive() const {
  if (VCamSystem* system = VCamSystem::Find())
    for (const auto& brain : system->brains())
      if (brain && brain->IsLive(this)) return true;
  return false;
}

const std::string& VirtualCamera::Name() const {
  // Static, so that the returned reference stays valid when there is no game object.
  static const std::string none;
  return gameObject() ? gameObject()->name() : none;
}

CameraState VirtualCamera::UpdateCameraState() {
  eng::Transform* t = transform();
  eng::Vector3 position = follow_ ? follow_->position() + followOffset_ : t->position();
  eng::Quaternion rotation = t->rotation();
  if (lookAt_) {
    // Measured from the followed position, not from where the transform still stands.
    const eng::Vector3 toTarget = lookAt_->position() - position;
    // Closer than about 1e-6 units there is no usable direction, so the current rotation is kept.
    if (toTarget.sqrMagnitude() > 1e-12f) rotation = eng::Quaternion::LookRotation(toTarget, eng::Vector3::up());
  }
  if (follow_) t->SetPosition(position);
  if (lookAt_) t->SetRotation(rotation);
  state_.position = position;
  // The roll goes into the state but not the transform. The rotation is read back from the
  // transform on each update, so a roll stored there could add up.
  state_.rotation = lens_.dutch != 0 ? rotation * eng::Quaternion::AngleAxis(lens_.dutch, eng::Vector3::forward())
                                     : rotation;
  state_.lens = lens_;
  return state_;
}

void VirtualCamera::OnEnable() {
  VCamSystem& system = VCamSystem::Current();
  // A camera enabled again gets a newer stamp and so wins ties of priority.
  stamp_ = system.NextStamp();
  system.Add(this);
  UpdateCameraState();
}

void VirtualCamera::OnDisable() {
  if (VCamSystem* system = VCamSystem::Find()) system->Remove(this);
}

}  // namespace pkg::vcam
