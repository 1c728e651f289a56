#pragma once
// What a hot-update code module tells the host about itself. A module is a shared object
// that exports one C function, KelHotfixRegistry (KEL_HOTFIX_MODULE below writes it),
// answering this description of its types: constructors, methods and fields by name, each
// with its parameter types, so the host can create objects and call into them by name.
// Header-only: modules build against it without linking the game.
#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Kel {

// Arguments and results cross the module boundary as std::any; an empty one is "none".
using HotfixArgs = std::vector<std::any>;

struct HotfixRegistry {
  // Raised when the layout below changes; the host refuses a module built for another.
  static constexpr int kVersion = 1;
  static constexpr const char* kEntryName = "KelHotfixRegistry";

  // Parameter types; a parameter of type std::any takes any argument, and an empty
  // argument (none) fits any parameter.
  using Parameters = std::vector<const std::type_info*>;

  struct Constructor {
    Parameters parameters;
    bool isPublic = true;
    std::function<void*(const HotfixArgs&)> make;
  };
  struct Method {
    std::string name;
    Parameters parameters;
    bool isPublic = true;
    bool isStatic = false;
    std::function<std::any(void* self, const HotfixArgs&)> call;  // self is null for a static method
  };
  struct Field {
    std::string name;
    bool isPublic = true;
    std::function<std::any(const void* self)> get;
    std::function<void(void* self, const std::any& value)> set;  // the value has the field's type
  };
  struct Base {
    const std::type_info* type = nullptr;
    void* (*cast)(void*) = nullptr;
  };
  struct Type {
    std::string name;    // "Game.Counter"
    std::string parent;  // the name of a base type in the same module, or empty
    const std::type_info* cppType = nullptr;
    std::vector<Base> bases;  // C++ types an instance may be taken as (besides its own)
    void (*destroy)(void*) = nullptr;
    std::vector<Constructor> constructors;
    std::vector<Method> methods;
    std::vector<Field> fields;
  };

  int version = kVersion;
  std::string name;  // the module's full name
  std::vector<Type> types;
};

using HotfixRegistryEntry = const HotfixRegistry* (*)();

}  // namespace Kel

// In the module's one registering source file:
//   KEL_HOTFIX_MODULE("Game.Hotfix", registry) {
//     Kel::HotfixTypeBuilder<Counter>(registry, "Game.Counter").Constructor<>().Method("Add", &Counter::Add);
//   }
#define KEL_HOTFIX_MODULE(moduleName, registry)                                                     \
  static void KelHotfixDescribe(Kel::HotfixRegistry& registry);                                    \
  extern "C" __attribute__((visibility("default"))) const Kel::HotfixRegistry* KelHotfixRegistry() { \
    static const Kel::HotfixRegistry described = [] {                                             \
      Kel::HotfixRegistry r;                                                                       \
      r.name = moduleName;                                                                         \
      KelHotfixDescribe(r);                                                                        \
      return r;                                                                                    \
    }();                                                                                           \
    return &described;                                                                             \
  }                                                                                                \
  static void KelHotfixDescribe(Kel::HotfixRegistry& registry)
