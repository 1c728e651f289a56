#pragma once
#include "stepflow/BindParameterBase.h"

namespace Kel {

// An input of an operation taken either from a flowchart parameter or, when IsCustomize,
// from the value set on the operation itself.
template <class T>
class BindParameter : public BindParameterBase {
 public:
  T CustomValue{};

  T GetValue() const { return IsCustomize ? CustomValue : GetParameterValue(); }
  void SetValue(const T& value) {
    if (IsCustomize) CustomValue = value;
    else SetParameterValue(value);
  }

  // The bound parameter's value, or the type's unbound value when nothing is bound.
  virtual T GetParameterValue() const = 0;
  // Writes the bound parameter; nothing when nothing is bound.
  virtual void SetParameterValue(const T& value) = 0;
};

}  // namespace Kel
