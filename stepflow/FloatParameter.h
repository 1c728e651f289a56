/*
 * Passes reads and writes to the FloatValue of the bound record; with none bound, a read gives 0
 * and a write is lost.
 */
#pragma once
#include "stepflow/BindParameter.h"

namespace Kel {

// A binding to a Float parameter.
class FloatParameter final : public BindParameter<float> {
  // The template in between is left out of the registered chain, which goes straight to the base.
  ENG_TYPE(FloatParameter, BindParameterBase)

 public:
  StepParameter::ParameterType ParameterType() const override { return StepParameter::ParameterType::Float; }
  float GetParameterValue() const override { return parameter_ ? parameter_->FloatValue : 0.0f; }
  void SetParameterValue(const float& value) override {
    if (parameter_) parameter_->FloatValue = value;
  }
};

}  // namespace Kel
