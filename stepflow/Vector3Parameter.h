/*
 * Specializes the generic binding for Vector3 parameters, passing reads and writes straight to the
 * bound record.
 */
#pragma once
#include "engine/math/Vector3.h"

#include "stepflow/BindParameter.h"

namespace Kel {

// A binding to a Vector3 parameter.
class Vector3Parameter final : public BindParameter<eng::Vector3> {
  ENG_TYPE(Vector3Parameter, BindParameterBase)

 public:
  StepParameter::ParameterType ParameterType() const override { return StepParameter::ParameterType::Vector3; }
  // Unbound, it reads as a default-constructed vector, and the setter drops the value.
  eng::Vector3 GetParameterValue() const override { return parameter_ ? parameter_->Vector3Value : eng::Vector3(); }
  void SetParameterValue(const eng::Vector3& value) override {
    if (parameter_) parameter_->Vector3Value = value;
  }
};

}  // namespace Kel
