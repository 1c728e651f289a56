#pragma once
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Pauses its flowchart; completes on the first pass after whoever owns the chain clears it.
class Pause : public StepOperation {
  ENG_TYPE(Pause, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/Pause"};
  std::string Intro() const override { return "暂停步骤流程"; }

 protected:
  void OnBegin() override;
  void OnUpdate() override;
};

}  // namespace Kel
