#pragma once
#include "stepflow/BoolParameter.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace Kel {

// Writes the Reference value (inverted with IsReverse) into Parameter and completes.
class SetBoolean : public StepOperation {
  ENG_TYPE(SetBoolean, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/SetBoolean"};
  BoolParameter Parameter;
  BoolParameter Reference;
  bool IsReverse = false;
  std::string Intro() const override { return "设置布尔参数"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
};

}  // namespace Kel
