#include "content/hotfix/ReflectionHelp.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <exception>

#include "content/hotfix/CodeModule.h"
#include "content/hotfix/HotfixObject.h"
#include "engine/console/Console.h"

namespace Kel::Hotfix::Core {
namespace {

bool AccessFits(bool isPublic, uint32_t flags) {
  return (isPublic && (flags & ReflectionHelp::kPublic)) || (!isPublic && (flags & ReflectionHelp::kNonPublic));
}

// Module code runs here; what it throws ends as a console error and none.
template <class F>
auto Guarded(const std::string& what, F&& call) -> decltype(call()) {
  try {
    return call();
  } catch (const std::exception& e) {
    eng::Console::Error("Hotfix: " + what + " failed: " + e.what());
  } catch (...) {
    eng::Console::Error("Hotfix: " + what + " failed");
  }
  return {};
}

std::shared_ptr<void> Own(const HotfixRegistry::Type& type, void* instance) {
  if (!instance) return nullptr;
  return std::shared_ptr<void>(instance, type.destroy ? type.destroy : [](void*) {});
}

// The type, then its parents, each once.
template <class Visit>
void WalkTypes(const CodeModule* module, const HotfixRegistry::Type& type, Visit&& visit) {
  const HotfixRegistry::Type* current = &type;
  for (int depth = 0; current && depth < 64; ++depth) {
    if (visit(*current)) return;
    if (!module || current->parent.empty()) return;
    current = module->FindType(current->parent);
  }
}

// The instance as the C++ type of `owner`, the type (its own or a parent) whose member is used.
void* SelfFor(const HotfixObject& object, const HotfixRegistry::Type* owner) {
  if (owner == object.type || !owner->cppType) return object.Object.get();
  void* self = object.As(*owner->cppType);
  if (!self) eng::Console::Error("Hotfix: " + object.TypeName + " does not list " + owner->name + " among its bases");
  return self;
}

// The object's field of that name and access, its own or a parent's (that type in owner).
const HotfixRegistry::Field* FindField(const HotfixObject& object, const std::string& name, uint32_t flags,
                                       const HotfixRegistry::Type*& owner) {
  const HotfixRegistry::Field* found = nullptr;
  WalkTypes(object.module.get(), *object.type, [&](const HotfixRegistry::Type& t) {
    for (const HotfixRegistry::Field& f : t.fields)
      if (f.name == name && AccessFits(f.isPublic, flags)) {
        found = &f;
        owner = &t;
        return true;
      }
    return false;
  });
  return found;
}

template <class T>
T ParseNumber(const std::string& text, bool& ok) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  ok = result.ec == std::errc() && result.ptr == end;
  return value;
}

}  // namespace

bool ReflectionHelp::Fits(const HotfixRegistry::Parameters& parameters, const HotfixArgs& arguments) {
  if (parameters.size() != arguments.size()) return false;
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (!arguments[i].has_value() || *parameters[i] == typeid(std::any)) continue;
    if (arguments[i].type() != *parameters[i]) return false;
  }
  return true;
}

const HotfixRegistry::Constructor* ReflectionHelp::GetConstructorInfo(uint32_t flags, const HotfixRegistry::Type& type,
                                                                      const HotfixRegistry::Parameters& parameterTypes) {
  for (const HotfixRegistry::Constructor& c : type.constructors) {
    if (!AccessFits(c.isPublic, flags) || c.parameters.size() != parameterTypes.size()) continue;
    bool same = true;
    for (size_t i = 0; i < parameterTypes.size() && same; ++i) same = *c.parameters[i] == *parameterTypes[i];
    if (same) return &c;
  }
  return nullptr;
}

std::shared_ptr<void> ReflectionHelp::CreateInstance(const HotfixRegistry::Type& type, uint32_t flags) {
  const HotfixRegistry::Constructor* c = GetConstructorInfo(flags, type, empty_types);
  if (!c) {
    eng::Console::Error("Hotfix: " + type.name + " has no parameterless constructor");
    return nullptr;
  }
  return Guarded("constructing " + type.name, [&] { return Own(type, c->make({})); });
}

std::shared_ptr<void> ReflectionHelp::Construct(const HotfixRegistry::Type& type) { return CreateInstance(type, flags_all); }

std::shared_ptr<void> ReflectionHelp::Construct(const HotfixRegistry::Type& type,
                                                const HotfixRegistry::Parameters& parameterTypes,
                                                const HotfixArgs& arguments) {
  const HotfixRegistry::Constructor* c = GetConstructorInfo(flags_all, type, parameterTypes);
  if (!c || !Fits(c->parameters, arguments)) {
    eng::Console::Error("Hotfix: " + type.name + " has no constructor for these arguments");
    return nullptr;
  }
  return Guarded("constructing " + type.name, [&] { return Own(type, c->make(arguments)); });
}

std::shared_ptr<void> ReflectionHelp::ConstructFitting(const HotfixRegistry::Type& type, uint32_t flags,
                                                       const HotfixArgs& arguments) {
  for (const HotfixRegistry::Constructor& c : type.constructors) {
    if (!AccessFits(c.isPublic, flags) || !Fits(c.parameters, arguments)) continue;
    return Guarded("constructing " + type.name, [&] { return Own(type, c.make(arguments)); });
  }
  eng::Console::Error("Hotfix: " + type.name + " has no constructor for " + std::to_string(arguments.size()) +
                      " such arguments");
  return nullptr;
}

std::any ReflectionHelp::GetAttrMember(const HotfixObject* object, const std::string& name, uint32_t flags) {
  if (!object || !object->Object || !object->type) return {};
  const HotfixRegistry::Type* owner = nullptr;
  const HotfixRegistry::Field* found = FindField(*object, name, flags, owner);
  if (!found || !found->get) {
    eng::Console::Error("Hotfix: " + object->TypeName + " has no field " + name);
    return {};
  }
  const void* self = SelfFor(*object, owner);
  if (!self) return {};
  return Guarded("reading " + object->TypeName + "." + name, [&] { return found->get(self); });
}

void ReflectionHelp::SetAttrMember(HotfixObject* object, const std::string& name, uint32_t flags,
                                   const HotfixArgs& arguments) {
  if (!object || !object->Object || !object->type) return;
  const HotfixRegistry::Type* owner = nullptr;
  const HotfixRegistry::Field* found = FindField(*object, name, flags, owner);
  if (!found || !found->set || arguments.empty()) {
    eng::Console::Error("Hotfix: " + object->TypeName + " has no field " + name + " to write");
    return;
  }
  void* self = SelfFor(*object, owner);
  if (!self) return;
  Guarded("writing " + object->TypeName + "." + name, [&] {
    found->set(self, arguments.front());
    return 0;
  });
}

const HotfixRegistry::Method* ReflectionHelp::FindMethod(const CodeModule& module, const HotfixRegistry::Type& type,
                                                         const std::string& name, uint32_t flags,
                                                         const HotfixArgs& arguments,
                                                         const HotfixRegistry::Type** owner) {
  const HotfixRegistry::Method* found = nullptr;
  WalkTypes(&module, type, [&](const HotfixRegistry::Type& t) {
    for (const HotfixRegistry::Method& m : t.methods) {
      if (m.name != name || !AccessFits(m.isPublic, flags)) continue;
      if (m.isStatic ? !(flags & kStatic) : !(flags & kInstance)) continue;
      if (!Fits(m.parameters, arguments)) continue;
      found = &m;
      if (owner) *owner = &t;
      return true;
    }
    return false;
  });
  return found;
}

std::any ReflectionHelp::MethodMember(HotfixObject* object, const std::string& name, uint32_t flags,
                                      const HotfixArgs& arguments) {
  if (!object || !object->Object || !object->type || !object->module) return {};
  const HotfixRegistry::Type* owner = nullptr;
  const HotfixRegistry::Method* m = FindMethod(*object->module, *object->type, name, flags, arguments, &owner);
  if (!m) {
    eng::Console::Error("Hotfix: " + object->TypeName + " has no method " + name + " for " +
                        std::to_string(arguments.size()) + " such arguments");
    return {};
  }
  void* self = SelfFor(*object, owner);
  if (!self) return {};
  return Guarded(object->TypeName + "." + name, [&] { return m->call(self, arguments); });
}

std::any ReflectionHelp::StaticMember(const CodeModule& module, const HotfixRegistry::Type& type,
                                      const std::string& name, uint32_t flags, const HotfixArgs& arguments) {
  const HotfixRegistry::Method* m = FindMethod(module, type, name, (flags | kStatic) & ~kInstance, arguments);
  if (!m) {
    eng::Console::Error("Hotfix: " + type.name + " has no static method " + name + " for " +
                        std::to_string(arguments.size()) + " such arguments");
    return {};
  }
  return Guarded(type.name + "." + name, [&] { return m->call(nullptr, arguments); });
}

std::any ReflectionHelp::TypeConvert(const std::type_info& type, const std::string& text) {
  bool ok = false;
  if (type == typeid(std::string)) return text;
  if (type == typeid(bool)) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return {};
  }
  if (type == typeid(int32_t)) {
    const int32_t v = ParseNumber<int32_t>(text, ok);
    return ok ? std::any(v) : std::any();
  }
  if (type == typeid(int64_t)) {
    const int64_t v = ParseNumber<int64_t>(text, ok);
    return ok ? std::any(v) : std::any();
  }
  if (type == typeid(double) || type == typeid(float)) {
    // strtod: from_chars for floating point is missing from older standard libraries.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE) return {};
    return type == typeid(float) ? std::any(static_cast<float>(v)) : std::any(v);
  }
  return {};
}

}  // namespace Kel::Hotfix::Core
