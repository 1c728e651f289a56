/*
 * Answers questions about a type by following base_ links from the type itself to its root, whose
 * base is null.
 */
#include "engine/object/TypeInfo.h"

namespace eng {

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base_) chain.push_back(t);
  // These pointers aim into each type's fields_ vector, so adding a field later could leave them
  // dangling.
  std::vector<const FieldInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const FieldInfo& f : (*it)->fields_) out.push_back(&f);
  return out;
}

// The most derived type is searched first, so a redeclared name hides the base's field here,
// though AllFields lists both.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const FieldInfo& f : t->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const MethodFn* TypeInfo::FindMethod(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const auto& [n, fn] : t->methods_)
      if (n == name) return &fn;
  return nullptr;
}

}  // namespace eng
