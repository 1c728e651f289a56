/*
 * Each update takes the top camera from VCamSystem, starts, advances or ends a blend as that
 * camera changes, and writes the resulting state to the object's transform and Camera. The state
 * last written stays in output_, so that a blend cut short can hand it to the next one. Enabling
 * the brain adds it to VCamSystem, whose frame hooks then call UpdateBrain unless the update
 * method is manual.
 */
#include "pkg/vcam/CameraBrain.h"

#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "pkg/vcam/VCamSystem.h"
#include "pkg/vcam/VirtualCamera.h"

namespace pkg::vcam {

ENG_REGISTER(CameraBrain) { CameraBrain::DescribeFields(b); }

void CameraBrain::DescribeFields(eng::TypeBuilder<CameraBrain>& b) {
  b.Field("defaultBlend", &CameraBrain::defaultBlend_)
      .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale_)
      .Field("updateMethod", &CameraBrain::updateMethod_);
}

bool CameraBrain::IsLive(const VirtualCamera* camera) const {
  if (!camera) return false;
  if (active_.get() == camera) return true;
  // The outgoing camera counts as live until its blend ends. A blend that began from a broken-off
  // one has no camA, so it matches no camera here.
  return blend_ && blend_->camA.get() == camera;
}

BlendDefinition CameraBrain::LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const {
  if (!from || !to) return defaultBlend_;
  return customBlends_.GetBlendForVirtualCameras(from->Name(), to->Name(), defaultBlend_);
}

void CameraBrain::UpdateBrain(float deltaTime) {
  VirtualCamera* top = VCamSystem::Current().Top();
  if (top) top->UpdateCameraState();
  // The outgoing camera goes on following its target during the blend. The test against top avoids
  // updating one camera twice.
  if (blend_)
    if (VirtualCamera* a = blend_->camA.get(); a && a != top) a->UpdateCameraState();

  VirtualCamera* previous = active_.get();
  if (top != previous) {
    // Read before the reset below, which would otherwise hide that a blend was running.
    const bool interrupted = blend_.has_value();
    blend_.reset();
    if (previous && top && deltaTime >= 0) {
      const BlendDefinition definition = LookupBlend(previous, top);
      if (definition.BlendTime() > 0) {
        // A blend broken off starts the next one from the picture it had reached.
        CameraBlend blend;
        if (!interrupted) blend.camA = eng::Ref<VirtualCamera>(previous);
        // Also the fallback picture if camA is destroyed before the blend ends.
        blend.from = interrupted ? output_ : previous->State();
        blend.camB = eng::Ref<VirtualCamera>(top);
        blend.definition = definition;
        blend.duration = definition.BlendTime();
        blend_ = blend;
      }
    }
    active_ = eng::Ref<VirtualCamera>(top);
  } else if (blend_) {
    // Time is added from the update after the change, so a new blend is first shown at time 0.
    // With a 2 s EaseInOut blend, 0.5 s in gives Weight(0.25) = 0.15625.
    blend_->timeInBlend += deltaTime > 0 ? deltaTime : 0;
    // Dropping a finished blend before the output below makes this update show the top camera's
    // own state.
    if (blend_->IsComplete() || !blend_->camB) blend_.reset();
  }
  if (!top) return;  // nothing to show: the camera stays as it is
  if (blend_) {
    const VirtualCamera* a = blend_->camA.get();
    Output(CameraState::Lerp(a ? a->State() : blend_->from, top->State(), blend_->BlendWeight()));
  } else {
    Output(top->State());
  }
}

void CameraBrain::Output(const CameraState& state) {
  output_ = state;
  transform()->SetPositionAndRotation(state.position, state.rotation);
  if (auto* camera = GetComponent<eng::Camera>()) {
    camera->SetFieldOfView(state.lens.fieldOfView);
    camera->SetOrthographicSize(state.lens.orthographicSize);
    camera->SetNearClipPlane(state.lens.nearClipPlane);
    camera->SetFarClipPlane(state.lens.farClipPlane);
  }
}

void CameraBrain::ManualUpdate() {
  UpdateBrain(ignoreTimeScale_ ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime());
}

void CameraBrain::OnEnable() { VCamSystem::Current().Add(this); }

void CameraBrain::OnDisable() {
  if (VCamSystem* system = VCamSystem::Find()) system->Remove(this);
}

}  // namespace pkg::vcam
