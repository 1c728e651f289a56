#pragma once
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Skips SkipCount steps from its own; completes through that skip.
class SkipSteps : public StepOperation {
  ENG_TYPE(SkipSteps, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/SkipSteps"};
  int SkipCount = 1;
  std::string Intro() const override { return "跳过步骤"; }

 protected:
  void OnBegin() override;
};

}  // namespace Kel
