/*
 * Specializes the generic binding for Vector2 parameters, passing reads and writes straight to the
 * bound record.
 */
#pragma once
#include "engine/math/Vector2.h"

#include "stepflow/BindParameter.h"

namespace Kel {

// A binding to a Vector2 parameter.
class Vector2Parameter final : public BindParameter<eng::Vector2> {
  ENG_TYPE(Vector2Parameter, BindParameterBase)

 public:
  StepParameter::ParameterType ParameterType() const override { return StepParameter::ParameterType::Vector2; }
  // Unbound, it reads as a default-constructed vector, and the setter drops the value.
  eng::Vector2 GetParameterValue() const override { return parameter_ ? parameter_->Vector2Value : eng::Vector2(); }
  void SetParameterValue(const eng::Vector2& value) override {
    if (parameter_) parameter_->Vector2Value = value;
  }
};

}  // namespace Kel
