#pragma once
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Rewinds the flowchart BackCount steps (its own included); completes through that rewind.
class BackSteps : public StepOperation {
  ENG_TYPE(BackSteps, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/BackSteps"};
  int BackCount = 1;
  std::string Intro() const override { return "回退步骤"; }

 protected:
  void OnBegin() override;
};

}  // namespace Kel
