#pragma once
#include <string>
#include <string_view>

#include "engine/object/TypeInfo.h"
#include "stepflow/ops/OperationConditions.h"

namespace eng {
class Component;
class GameObject;
class Object;
}

namespace Kel {

// What a reflective operation finds by name on the run-time class of its receiver: a void
// method or a bool condition declared by that class itself (inherited ones are not found), or
// a bool field it declares (read as a property).
struct ReflectedMember {
  enum class Kind { None, Method, Condition, BoolField, Special };
  Kind kind = Kind::None;
  const eng::MethodFn* method = nullptr;
  const OperationConditions::Fn* condition = nullptr;
  const eng::FieldInfo* field = nullptr;

  static ReflectedMember Find(const eng::Serializable& receiver, std::string_view name);
  // The receiver of CallMethod and IfCondition: the component when set, else the object.
  static eng::Serializable* Receiver(eng::GameObject* target, eng::Component* component);
};

}  // namespace Kel
