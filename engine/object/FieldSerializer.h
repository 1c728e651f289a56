#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/TypeInfo.h"

namespace eng {

// Reads and writes registered fields as JSON, and copies them between instances.
// References: {"$ref": "child/path", "component": "Type"} inside a template, resolved by
// the caller; {"$asset": "bundle/name"} through the engine's asset resolver; null.
// Polymorphic values: {"$type": "ClassName", ...fields}.
class FieldSerializer {
 public:
  // Answers the object a {"$ref"} names, or null with the reason in `error`.
  using RefResolver = std::function<Object*(const nlohmann::json& ref, const TypeInfo& target, std::string& error)>;
  // Maps an object referenced by the source to the one the copy should reference.
  using RefRemap = std::function<Object*(Object*)>;

  // Fills every field present in `fields` (a JSON object); unknown names are warnings.
  // Returns false, with `error` naming the field, when a value does not fit.
  static bool ReadFields(const nlohmann::json& fields, Serializable& target, const TypeInfo& type,
                         const RefResolver& resolveRef, std::string& error);
  static bool ReadValue(const nlohmann::json& value, void* address, const ValueType& type,
                        const RefResolver& resolveRef, std::string& error);
  // Creates the registered object a {"$type"} value names, with its fields.
  static std::shared_ptr<Serializable> ReadPoly(const nlohmann::json& value, const TypeInfo& base,
                                                const RefResolver& resolveRef, std::string& error);

  // `refPath` names an object for a {"$ref"}; empty answers make plain null or $asset.
  using RefWriter = std::function<void(Object* object, nlohmann::json& out)>;
  static void WriteFields(const Serializable& source, const TypeInfo& type, nlohmann::json& out,
                          const RefWriter& writeRef);

  // Drops every reference the registered fields hold, so a destroyed object cannot keep
  // itself (or a cycle through others) alive.
  static void ReleaseReferences(Serializable& object, const TypeInfo& type);
  // How many references the registered fields (and the objects they own) hold to `target`.
  static int CountReferencesTo(const Serializable& object, const TypeInfo& type, const Object* target);

  static void CopyFields(const Serializable& source, Serializable& target, const TypeInfo& type, const RefRemap& remap);
  static void CopyValue(const void* source, void* target, const ValueType& type, const RefRemap& remap);
};

}  // namespace eng
