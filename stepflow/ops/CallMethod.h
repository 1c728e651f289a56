#pragma once
#include "engine/object/Ref.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace eng {
class Component;
class GameObject;
}

namespace Kel {

// Calls a parameterless method, registered by name with the receiver's own class (the
// component when set, else the object), once, and completes. A bad setting writes an error
// line and leaves the operation running.
class CallMethod : public StepOperation {
  ENG_TYPE(CallMethod, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/CallMethod"};
  eng::Ref<eng::GameObject> Target;
  eng::Ref<eng::Component> Component;
  std::string Method;
  std::string Intro() const override { return "调用方法"; }
  // "<None>" or "Class.Method" for the editor.
  std::string MethodLabel() const;

 protected:
  void OnBegin() override;
};

}  // namespace Kel
