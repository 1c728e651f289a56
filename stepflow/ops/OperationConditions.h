#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/TypeInfo.h"

namespace Kel {

// Parameterless methods answering a bool, by class and name, for the condition operation.
// The type registry describes fields and void methods; a class that offers conditions names
// them here too, next to its registration:
//   ENG_REGISTER(Cup) { ... }
//   KEL_CONDITION(Cup, IsFull);
class OperationConditions {
 public:
  using Fn = std::function<bool(eng::Serializable&)>;

  template <class T>
  static bool Register(std::string name, bool (T::*method)() const) {
    Add(T::StaticType(), std::move(name), [method](eng::Serializable& self) { return (static_cast<T&>(self).*method)(); });
    return true;
  }
  template <class T>
  static bool Register(std::string name, bool (T::*method)()) {
    Add(T::StaticType(), std::move(name), [method](eng::Serializable& self) { return (static_cast<T&>(self).*method)(); });
    return true;
  }
  // Only conditions the class itself declares, not its bases'.
  static const Fn* FindOwn(const eng::TypeInfo& type, std::string_view name);

 private:
  struct Entry {
    const eng::TypeInfo* type;
    std::string name;
    Fn fn;
  };
  static std::vector<Entry>& Entries();
  static void Add(const eng::TypeInfo& type, std::string name, Fn fn);
};

}  // namespace Kel

#define KEL_CONDITION(Type, Method) \
  [[maybe_unused]] static const bool condition_##Type##_##Method = ::Kel::OperationConditions::Register(#Method, &Type::Method)
