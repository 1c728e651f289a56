#pragma once
#include "stepflow/BoolParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Branches on a bound bool (inverted with IsReverse): true completes unbroken (the true
// wires, then the plain ones), false broken (the false wires) on the first pass; with IsLoop
// it waits until the value is true.
class IfBoolean : public StepOperation {
  ENG_TYPE(IfBoolean, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/IfBoolean"};
  BoolParameter Parameter;
  bool IsReverse = false;
  bool IsLoop = false;
  std::string Intro() const override { return "检查布尔参数"; }
  bool Branch() const override { return true; }

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

}  // namespace Kel
