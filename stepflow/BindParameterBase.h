#pragma once
#include <string>

#include "engine/object/TypeRegistry.h"
#include "stepflow/StepParameter.h"

namespace Kel {

class StepFlowchart;

// What every binding has whatever its value type: the parameter it names and whether the
// operation's own value is used instead. The flowchart finds bindings through the type
// registry by this base, to check them against its parameters.
class BindParameterBase : public eng::Serializable {
  ENG_TYPE(BindParameterBase, void)

 public:
  ~BindParameterBase() override = default;

  // Empty or "<None>": unbound.
  std::string ParameterName = "<None>";
  bool IsCustomize = false;

  virtual StepParameter::ParameterType ParameterType() const = 0;

  // Called by the owning operation in its OnInit. A name without a parameter of this type
  // logs the lookup's error line once and leaves the binding reading its unbound value.
  void Bind(StepFlowchart* flowchart);
  bool NamesParameter() const { return !ParameterName.empty() && ParameterName != "<None>"; }
  StepParameter* BoundParameter() const { return parameter_; }

 protected:
  // The flowchart's record; the flowchart owns it and outlives its operations' bindings.
  StepParameter* parameter_ = nullptr;
};

}  // namespace Kel
