/*
 * Specializes the generic binding for String parameters, passing reads and writes straight to the
 * bound record.
 */
#pragma once
#include <string>

#include "stepflow/BindParameter.h"

namespace Kel {

// A binding to a String parameter.
class StringParameter final : public BindParameter<std::string> {
  ENG_TYPE(StringParameter, BindParameterBase)

 public:
  StepParameter::ParameterType ParameterType() const override { return StepParameter::ParameterType::String; }
  // Unbound, it reads as an empty string, and the setter drops the value.
  std::string GetParameterValue() const override { return parameter_ ? parameter_->StringValue : std::string(); }
  void SetParameterValue(const std::string& value) override {
    if (parameter_) parameter_->StringValue = value;
  }
};

}  // namespace Kel
