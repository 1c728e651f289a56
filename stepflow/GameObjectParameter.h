/*
 * Reads and writes the GameObjectValue of the bound record, with an empty reference standing for
 * unbound.
 */
#pragma once
#include "engine/object/Ref.h"

#include "stepflow/BindParameter.h"

namespace Kel {

// A binding to a GameObject parameter.
class GameObjectParameter final : public BindParameter<eng::Ref<eng::GameObject>> {
  ENG_TYPE(GameObjectParameter, BindParameterBase)

 public:
  StepParameter::ParameterType ParameterType() const override { return StepParameter::ParameterType::GameObject; }
  eng::Ref<eng::GameObject> GetParameterValue() const override {
    // An empty result can mean either that nothing is bound or that the record's own reference is
    // empty, so callers cannot tell the two apart.
    return parameter_ ? parameter_->GameObjectValue : eng::Ref<eng::GameObject>();
  }
  void SetParameterValue(const eng::Ref<eng::GameObject>& value) override {
    if (parameter_) parameter_->GameObjectValue = value;
  }
};

}  // namespace Kel
