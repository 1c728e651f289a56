/*
 * Looks up a method by name on an object or component and calls it. OnBegin checks the settings in
 * turn, lets ReflectedMember pick the receiver and find the member, and ends the operation only
 * after the call. MethodLabel does a similar lookup without logging.
 */
#include "stepflow/ops/CallMethod.h"

#include "engine/console/Console.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "stepflow/ops/ReflectedMember.h"

namespace Kel {

ENG_REGISTER(CallMethod) {
  b.Field("Target", &CallMethod::Target).Field("Component", &CallMethod::Component).Field("Method", &CallMethod::Method);
}

void CallMethod::OnBegin() {
  eng::GameObject* target = Target.get();
  if (!target) {
    eng::Console::Error("CallMethod: Target is null!!!");
    return;
  }
  eng::Component* component = Component.get();
  // A null component is allowed and leaves the choice of receiver to the target. A set one must
  // sit on the target itself.
  if (component && component->gameObject() != target) {
    eng::Console::Error("CallMethod: Component is from other GameObject!!!");
    return;
  }
  if (Method.empty() || Method == "<None>") {
    eng::Console::Error("CallMethod: Method is null!!!");
    return;
  }
  eng::Serializable* receiver = ReflectedMember::Receiver(target, component);
  const ReflectedMember member = ReflectedMember::Find(*receiver, Method);
  // Only the Method kind goes on to the call. A name that exists as another kind gets its own
  // message, which tells it apart from a misspelt one.
  switch (member.kind) {
    case ReflectedMember::Kind::None:
      eng::Console::Error("CallMethod: Can't find method " + Method + "!!!");
      return;
    case ReflectedMember::Kind::Special:
    case ReflectedMember::Kind::Condition:
    case ReflectedMember::Kind::BoolField:
      eng::Console::Error("CallMethod: Can't not call special method " + Method + "!!!");
      return;
    case ReflectedMember::Kind::Method: break;
  }
  (*member.method)(*receiver, std::any());
  End(false);
}

// Target is checked before the lookup because the receiver is dereferenced without a further test.
std::string CallMethod::MethodLabel() const {
  eng::GameObject* target = Target.get();
  if (!target || Method.empty() || Method == "<None>") return "<None>";
  eng::Serializable* receiver = ReflectedMember::Receiver(target, Component.get());
  if (ReflectedMember::Find(*receiver, Method).kind != ReflectedMember::Kind::Method) return "<None>";
  return receiver->GetType().name() + "." + Method;
}

}  // namespace Kel
