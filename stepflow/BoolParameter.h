/*
 * Reads and writes a Boolean record through the pointer Bind stored; unbound, it reads false and
 * drops writes.
 */
#pragma once
#include "stepflow/BindParameter.h"

namespace Kel {

// A binding to a Boolean parameter.
class BoolParameter final : public BindParameter<bool> {
  // Names BindParameterBase as parent, past the template between them, so the flowchart's IsA test
  // recognises it.
  ENG_TYPE(BoolParameter, BindParameterBase)

 public:
  StepParameter::ParameterType ParameterType() const override { return StepParameter::ParameterType::Boolean; }
  bool GetParameterValue() const override { return parameter_ ? parameter_->BooleanValue : false; }
  void SetParameterValue(const bool& value) override {
    if (parameter_) parameter_->BooleanValue = value;
  }
};

}  // namespace Kel
