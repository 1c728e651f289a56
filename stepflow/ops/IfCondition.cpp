/*
 * Branches on a condition or bool field looked up by name. OnBegin checks the settings, finds the
 * member and wraps it in _method, a closure that returns its current value. OnUpdate evaluates
 * that closure and lets Conclude decide whether to end or wait. After a failed begin _method is
 * empty, so OnUpdate does nothing and the operation keeps running.
 */
#include "stepflow/ops/IfCondition.h"

#include "engine/console/Console.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "stepflow/ops/ConditionResult.h"
#include "stepflow/ops/ReflectedMember.h"

namespace Kel {

ENG_REGISTER(IfCondition) {
  b.Field("Target", &IfCondition::Target)
      .Field("Component", &IfCondition::Component)
      .Field("Condition", &IfCondition::Condition)
      .Field("IsReverse", &IfCondition::IsReverse)
      .Field("IsLoop", &IfCondition::IsLoop);
}

void IfCondition::OnBegin() {
  // A failed begin must not leave the previous run's condition in place.
  _obj = nullptr;
  _objRef.Reset();
  _method = nullptr;
  eng::GameObject* target = Target.get();
  if (!target) {
    eng::Console::Error("IfCondition: Target is null!!!");
    return;
  }
  eng::Component* component = Component.get();
  if (component && component->gameObject() != target) {
    eng::Console::Error("IfCondition: Component is from other GameObject!!!");
    return;
  }
  if (Condition.empty() || Condition == "<None>") {
    eng::Console::Error("IfCondition: Condition is null!!!");
    return;
  }
  eng::Serializable* receiver = ReflectedMember::Receiver(target, component);
  const ReflectedMember member = ReflectedMember::Find(*receiver, Condition);
  // The closures below hold the receiver as a raw pointer. This reference tracks the object behind
  // it and is tested first, so once the object is destroyed the value is false and the pointer is
  // not touched.
  const eng::Ref<eng::Object> alive(component ? static_cast<eng::Object*>(component) : target);
  switch (member.kind) {
    case ReflectedMember::Kind::None:
      eng::Console::Error("IfCondition: Can't find condition " + Condition + "!!!");
      return;
    case ReflectedMember::Kind::Method:
    case ReflectedMember::Kind::Special:
      eng::Console::Error("IfCondition: Can't not call filter condition " + Condition + "!!!");
      return;
    // The lookup happens once, here. Each update only calls the function found, with the receiver
    // as its argument.
    case ReflectedMember::Kind::Condition: {
      const OperationConditions::Fn* fn = member.condition;
      _method = [alive, receiver, fn] { return alive && (*fn)(*receiver); };
      break;
    }
    case ReflectedMember::Kind::BoolField: {
      const eng::FieldInfo* field = member.field;
      // The field is read afresh on each call, so a looping check notices when its value changes.
      _method = [alive, receiver, field] { return alive && *static_cast<bool*>(field->address(receiver)); };
      break;
    }
  }
  _obj = receiver;
  _objRef = alive;
}

void IfCondition::OnUpdate() {
  if (!_method) return;
  // With IsReverse a false value counts as true, and this includes the false given for a destroyed
  // object: it ends the operation unbroken, even in a loop.
  ops::Conclude(*this, _method(), IsReverse, IsLoop);
}

// Gives "Class.Condition" only for the two kinds OnBegin accepts. Other kinds and missing settings
// give "<None>", with nothing logged.
std::string IfCondition::ConditionLabel() const {
  eng::GameObject* target = Target.get();
  if (!target || Condition.empty() || Condition == "<None>") return "<None>";
  eng::Serializable* receiver = ReflectedMember::Receiver(target, Component.get());
  const auto kind = ReflectedMember::Find(*receiver, Condition).kind;
  if (kind != ReflectedMember::Kind::Condition && kind != ReflectedMember::Kind::BoolField) return "<None>";
  return receiver->GetType().name() + "." + Condition;
}

}  // namespace Kel
