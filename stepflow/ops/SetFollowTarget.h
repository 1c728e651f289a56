#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "pkg/vcam/VirtualCamera.h"
#include "stepflow/GameObjectParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Makes a virtual camera follow the target (or nothing), keeping its present relation to the
// target or taking FixedOffset, and completes.
class SetFollowTarget : public StepOperation {
  ENG_TYPE(SetFollowTarget, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"VirtualCamera/SetFollowTarget"};
  eng::Ref<pkg::vcam::VirtualCamera> Camera;
  GameObjectParameter Target;
  bool IsFixOffset = false;
  eng::Vector3 FixedOffset;
  std::string Intro() const override { return "设置跟随目标"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
};

}  // namespace Kel
