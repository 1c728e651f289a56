#include "engine/object/TypeRegistry.h"

#include "engine/console/Console.h"

namespace eng {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::Add(TypeInfo* info) {
  auto [it, added] = types_.try_emplace(info->name(), info);
  if (!added) {
    // Two classes under one name would make templates ambiguous: the first keeps the
    // name, the second stays alive for its own class but cannot be found by name.
    Console::Error("type registered twice: " + info->name());
    unnamed_.emplace_back(info);
  }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : types_) out.push_back(info.get());
  return out;
}

}  // namespace eng
