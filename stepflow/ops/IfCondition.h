#pragma once
#include <functional>

#include "engine/object/Ref.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"

namespace eng {
class Component;
class GameObject;
}

namespace Kel {

// Branches on a condition found by name on the receiver's own class (the component when
// set, else the object): a registered bool condition or a bool field. Asked on every pass;
// completes as IfBoolean does. A bad setting writes an error line and leaves it running.
class IfCondition : public StepOperation {
  ENG_TYPE(IfCondition, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/IfCondition"};
  eng::Ref<eng::GameObject> Target;
  eng::Ref<eng::Component> Component;
  std::string Condition;
  bool IsReverse = false;
  bool IsLoop = false;
  std::string Intro() const override { return "检查条件"; }
  bool Branch() const override { return true; }
  // "<None>" or "Class.Condition" for the editor.
  std::string ConditionLabel() const;

 protected:
  void OnBegin() override;
  void OnUpdate() override;

 private:
  eng::Serializable* _obj = nullptr;  // the receiver found at begin, kept alive by _objRef
  eng::Ref<eng::Object> _objRef;
  std::function<bool()> _method;
};

}  // namespace Kel
