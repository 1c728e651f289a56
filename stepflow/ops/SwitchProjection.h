#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/object/Ref.h"
#include "pkg/tween/Ease.h"
#include "pkg/tween/Tween.h"
#include "pkg/vcam/BlendDefinition.h"
#include "pkg/vcam/CameraBrain.h"
#include "pkg/vcam/VirtualCamera.h"
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace eng {
class Camera;
}

namespace Kel {

// Switches the main camera between perspective and orthographic while blending to the
// target's virtual camera: the projection matrix is tweened from the old one to one built
// from the virtual camera's lens. At the end the camera computes its own projection again
// and the brain's update mode comes back.
class SwitchProjection : public StepOperation {
  ENG_TYPE(SwitchProjection, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"VirtualCamera/SwitchProjection"};
  GameObjectParameter Target;
  int Priority = 11;
  bool Orthographic = false;
  pkg::vcam::BlendDefinition::Style SwitchStyle = pkg::vcam::BlendDefinition::Style::EaseIn;
  pkg::tween::Ease SwitchEase = pkg::tween::Ease::Linear;
  float SwitchDuration = 1.0f;
  std::string Intro() const override { return "切换相机投影"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
  void OnEnd() override;
  void OnReset() override;

 private:
  eng::Ref<pkg::vcam::VirtualCamera> _vcam;
  eng::Ref<eng::Camera> _camera;
  eng::Ref<pkg::vcam::CameraBrain> _brain;
  float _duration = 0;
  pkg::vcam::CameraBrain::UpdateMethod _updater = pkg::vcam::CameraBrain::UpdateMethod::SmartUpdate;
  pkg::tween::TweenPtr _tween;
};

}  // namespace Kel
