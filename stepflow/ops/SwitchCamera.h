#pragma once
#include "engine/object/Ref.h"
#include "pkg/vcam/BlendDefinition.h"
#include "pkg/vcam/CameraBrain.h"
#include "pkg/vcam/VirtualCamera.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Makes switchCamera live by priority with the given blend, and completes once a camera is
// live, no blend runs and the blend's time has passed.
class SwitchCamera : public StepOperation {
  ENG_TYPE(SwitchCamera, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"VirtualCamera/SwitchCamera"};
  eng::Ref<pkg::vcam::VirtualCamera> switchCamera;
  int switchPriority = 11;
  pkg::vcam::BlendDefinition::Style switchStyle = pkg::vcam::BlendDefinition::Style::EaseIn;
  float switchTime = 1.0f;
  std::string Intro() const override { return "切换虚拟相机"; }

 protected:
  void OnBegin() override;
  void OnUpdate() override;

 private:
  eng::Ref<pkg::vcam::CameraBrain> _brain;
  float _beginTime = 0;
  float _duration = 0;
};

}  // namespace Kel
