#include "stepflow/ops/ReflectedMember.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ReflectedMember ReflectedMember::Find(const eng::Serializable& receiver, std::string_view name) {
  ReflectedMember out;
  // Accessor-style names are never called as methods.
  if (name.rfind("get_", 0) == 0 || name.rfind("set_", 0) == 0) {
    out.kind = Kind::Special;
    return out;
  }
  const eng::TypeInfo& type = receiver.GetType();
  if (const eng::MethodFn* fn = type.FindMethod(name)) {
    // Declared here, not only by a base (a base's entry is the same one the base finds).
    const bool inherited = type.base() && type.base()->FindMethod(name) == fn;
    if (!inherited) {
      out.kind = Kind::Method;
      out.method = fn;
      return out;
    }
  }
  if (const OperationConditions::Fn* fn = OperationConditions::FindOwn(type, name)) {
    out.kind = Kind::Condition;
    out.condition = fn;
    return out;
  }
  for (const eng::FieldInfo& f : type.ownFields())
    if (f.name == name && f.type.kind == eng::FieldKind::Bool) {
      out.kind = Kind::BoolField;
      out.field = &f;
      return out;
    }
  return out;
}

eng::Serializable* ReflectedMember::Receiver(eng::GameObject* target, eng::Component* component) {
  if (component) return component;
  return target;
}

}  // namespace Kel
