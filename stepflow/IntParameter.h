/*
 * Gives access to the IntegerValue of the bound record. Unbound, it reads 0, which looks the same
 * as a record that holds 0.
 */
#pragma once
#include "stepflow/BindParameter.h"

namespace Kel {

// A binding to an Integer parameter.
class IntParameter final : public BindParameter<int> {
  ENG_TYPE(IntParameter, BindParameterBase)

 public:
  StepParameter::ParameterType ParameterType() const override { return StepParameter::ParameterType::Integer; }
  int GetParameterValue() const override { return parameter_ ? parameter_->IntegerValue : 0; }
  void SetParameterValue(const int& value) override {
    // Writes the shared record, so other bindings to it see the new value too.
    if (parameter_) parameter_->IntegerValue = value;
  }
};

}  // namespace Kel
