/*
 * Moves the fields of objects between JSON and memory, and from one object to another, led by
 * run-time type descriptions instead of code for each class. A TypeInfo lists the fields, a field
 * gives its address inside an object, and the kind in its ValueType picks how the storage there is
 * handled. Lists and structs are handled by recursion, while reading, writing, copying and
 * counting treat an owned object through its own run-time type. Reading works in place and stops
 * at the first bad value, so fields read before it stay changed.
 */
#include "engine/object/FieldSerializer.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>

#include "engine/console/Console.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/TypeRegistry.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

using json = nlohmann::json;

// A number a float holds: content never means infinity, and a cast would make one. (JSON
// text has no NaN; one set in code passes, for the fields to hold in range themselves.)
bool ReadFloat(const json& v, float& out) {
  if (!v.is_number()) return false;
  const double value = v.get<double>();
  if (std::isinf(value) || std::fabs(value) > FLT_MAX) return false;
  out = static_cast<float>(value);
  return true;
}

// Numbers from an array [a, b, ...] or an object {"x": a, ...} with the given keys.
bool ReadFloats(const json& v, float* out, int n, const char* const* keys) {
  if (v.is_array()) {
    // An array must have exactly n entries, while the object form below needs all n keys but
    // ignores extra ones. On failure out may be partly filled, so callers pass scratch space
    // rather than a field.
    if (static_cast<int>(v.size()) != n) return false;
    for (int i = 0; i < n; ++i)
      if (!ReadFloat(v[i], out[i])) return false;
    return true;
  }
  if (v.is_object()) {
    for (int i = 0; i < n; ++i) {
      auto it = v.find(keys[i]);
      if (it == v.end() || !ReadFloat(*it, out[i])) return false;
    }
    return true;
  }
  return false;
}

const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRgba[] = {"r", "g", "b", "a"};

// "#RRGGBB" or "#RRGGBBAA".
bool ReadHexColor(const std::string& s, float* out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  // Opaque unless a fourth pair of digits overwrites it.
  out[3] = 1.0f;
  // i steps over pairs of digits after the '#' and c counts components, so "#FF8000" gives 255,
  // 128 and 0, stored as 1.0, about 0.502 and 0.0. The length check above ensures that the last
  // pair is complete.
  for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
    unsigned value = 0;
    for (size_t k = i; k < i + 2; ++k) {
      char ch = s[k];
      value <<= 4;
      if (ch >= '0' && ch <= '9') value |= ch - '0';
      else if (ch >= 'a' && ch <= 'f') value |= ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F') value |= ch - 'A' + 10;
      else return false;
    }
    out[c] = value / 255.0f;
  }
  return true;
}

std::string KindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "integer";
    case FieldKind::Float: return "float";
    case FieldKind::Double: return "double";
    case FieldKind::String: return "string";
    case FieldKind::Vector2: return "Vector2";
    case FieldKind::Vector3: return "Vector3";
    case FieldKind::Vector4: return "Vector4";
    case FieldKind::Quaternion: return "Quaternion";
    case FieldKind::Color: return "Color";
    case FieldKind::Color32: return "Color32";
    case FieldKind::Ref: return "reference";
    case FieldKind::Poly: return "object";
    case FieldKind::Struct: return "struct";
    case FieldKind::List: return "list";
  }
  return "value";
}

}  // namespace

// Only keys present in the JSON are touched, so a field that content leaves out keeps the value it
// had. The type passed must describe target, because field addresses are worked out from it.
bool FieldSerializer::ReadFields(const json& fields, Serializable& target, const TypeInfo& type,
                                 const RefResolver& resolveRef, std::string& error) {
  if (!fields.is_object()) {
    error = type.name() + ": fields must be an object";
    return false;
  }
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    // Keys starting with '$' are markers such as the "$type" that ReadPoly has already used, since
    // it passes on the whole object. They and "enabled" are skipped here without the warning for
    // unknown fields.
    if (key.empty() || key[0] == '$' || key == "enabled") continue;
    const FieldInfo* field = type.FindField(key);
    if (!field) {
      Console::Warning(type.name() + " has no field " + key + "; ignored");
      continue;
    }
    if (!ReadValue(*it, field->address(&target), field->type, resolveRef, error)) {
      // Each level puts its own place in front, so a nested failure reads from the outside in, as
      // in "Outer.items: [2] Inner.size: expected float, found string".
      error = type.name() + "." + key + ": " + error;
      return false;
    }
  }
  return true;
}

// Creates the class named by "$type" and fills it from the same JSON object. The caller gets the
// object only when every field has been read; otherwise it gets null.
std::shared_ptr<Serializable> FieldSerializer::ReadPoly(const json& value, const TypeInfo& base,
                                                        const RefResolver& resolveRef, std::string& error) {
  auto it = value.find("$type");
  if (it == value.end() || !it->is_string()) {
    error = "an entry of " + base.name() + " needs a \"$type\"";
    return nullptr;
  }
  const TypeInfo* type = TypeRegistry::Instance().Find(it->get<std::string>());
  if (!type) {
    error = "unknown class " + it->get<std::string>();
    return nullptr;
  }
  // Both tests come before Create, so a class that the field cannot hold is never constructed just
  // because content names it.
  if (!type->IsA(base) || !type->creatable()) {
    error = type->name() + " is not a " + base.name() + " that can be created";
    return nullptr;
  }
  auto object = type->Create();
  if (!ReadFields(value, *object, *type, resolveRef, error)) return nullptr;
  return object;
}

// Reads one value into the storage at p, which must already hold a live value of the C++ type that
// type describes: the casts below do not check it. Lists and structs are filled piece by piece, so
// a failure inside them leaves the earlier parts changed.
bool FieldSerializer::ReadValue(const json& v, void* p, const ValueType& type, const RefResolver& resolveRef,
                                std::string& error) {
  // Scratch space for vectors, quaternions and colours, so that such a field changes only once all
  // its numbers have been read.
  float f[4];
  auto mismatch = [&] {
    error = "expected " + KindName(type.kind) + ", found " + std::string(v.type_name());
    return false;
  };
  switch (type.kind) {
    case FieldKind::Bool:
      if (!v.is_boolean()) return mismatch();
      *static_cast<bool*>(p) = v.get<bool>();
      return true;
    case FieldKind::Int: {
      int64_t x = 0;
      // A number written with a fraction, even 3.0, is a float to the JSON library and is refused;
      // true and false are taken as 1 and 0.
      if (v.is_number_integer()) x = v.get<int64_t>();
      else if (v.is_boolean()) x = v.get<bool>() ? 1 : 0;
      else return mismatch();
      // Tested before setInt, so a refused number leaves the field as it was. Without a validInt
      // no such limit applies.
      if (type.validInt && !type.validInt(x)) {
        error = std::to_string(x) + " is not one of its values";
        return false;
      }
      type.setInt(p, x);
      return true;
    }
    case FieldKind::Float:
      if (!v.is_number()) return mismatch();
      // Can read straight into the field because ReadFloat writes only after its range check: 1e39
      // is refused and the old value stays.
      if (!ReadFloat(v, *static_cast<float*>(p))) {
        error = "the number " + v.dump() + " is outside the float range";
        return false;
      }
      return true;
    case FieldKind::Double:
      if (!v.is_number()) return mismatch();
      if (std::isinf(v.get<double>())) {
        error = "the number " + v.dump() + " is outside the double range";
        return false;
      }
      *static_cast<double*>(p) = v.get<double>();
      return true;
    case FieldKind::String:
      if (!v.is_string()) return mismatch();
      *static_cast<std::string*>(p) = v.get<std::string>();
      return true;
    case FieldKind::Vector2:
      if (!ReadFloats(v, f, 2, kXyzw)) return mismatch();
      *static_cast<Vector2*>(p) = Vector2(f[0], f[1]);
      return true;
    case FieldKind::Vector3:
      if (!ReadFloats(v, f, 3, kXyzw)) return mismatch();
      *static_cast<Vector3*>(p) = Vector3(f[0], f[1], f[2]);
      return true;
    case FieldKind::Vector4:
      if (!ReadFloats(v, f, 4, kXyzw)) return mismatch();
      *static_cast<Vector4*>(p) = Vector4(f[0], f[1], f[2], f[3]);
      return true;
    case FieldKind::Quaternion:
      // Three numbers are Euler angles in degrees; four are the quaternion itself.
      if (v.is_array() && v.size() == 3 && ReadFloats(v, f, 3, kXyzw)) {
        *static_cast<Quaternion*>(p) = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
      }
      // The Euler form is for arrays only, so an object with just x, y and z fails here for lack
      // of w.
      if (!ReadFloats(v, f, 4, kXyzw)) return mismatch();
      *static_cast<Quaternion*>(p) = Quaternion(f[0], f[1], f[2], f[3]);
      return true;
    case FieldKind::Color:
    case FieldKind::Color32: {
      // Tries a hex string, then three numbers with alpha 1, then four numbers or an r, g, b, a
      // object. A malformed hex string falls through to ReadFloats, which refuses strings, and so
      // ends as a mismatch.
      bool ok = v.is_string() ? ReadHexColor(v.get<std::string>(), f) : false;
      if (!ok && v.is_array() && v.size() == 3 && ReadFloats(v, f, 3, kRgba)) {
        f[3] = 1.0f;
        ok = true;
      }
      if (!ok) ok = ReadFloats(v, f, 4, kRgba);
      if (!ok) return mismatch();
      // Both kinds pass through Color, so numbers for a Color32 use the same scale as for a Color,
      // where hex FF is 1.0, and not 0 to 255.
      Color c(f[0], f[1], f[2], f[3]);
      if (type.kind == FieldKind::Color) *static_cast<Color*>(p) = c;
      else *static_cast<Color32*>(p) = Color32(c);
      return true;
    }
    case FieldKind::Ref: {
      const TypeInfo& target = *type.target();
      if (v.is_null()) {
        type.setRef(p, nullptr);
        return true;
      }
      if (!v.is_object()) return mismatch();
      Object* object = nullptr;
      // "$asset" is looked for first and wins if "$ref" is there as well. It goes to the resolver
      // of the current Engine, while "$ref" goes to the one supplied by the caller.
      if (auto asset = v.find("$asset"); asset != v.end()) {
        if (!asset->is_string()) return mismatch();
        if (!Engine::HasCurrent() || !Engine::Current().assetResolver()) {
          error = "no asset store to resolve " + asset->get<std::string>();
          return false;
        }
        Ref<Object> found = Engine::Current().assetResolver()(asset->get<std::string>(), target);
        if (!found) {
          error = "asset not found: " + asset->get<std::string>();
          return false;
        }
        object = found.get();
      } else if (v.contains("$ref")) {
        if (!resolveRef) {
          error = "references are not allowed here";
          return false;
        }
        // The resolver gets the whole JSON object, not just the "$ref" value, and must fill in
        // error itself when it returns null, as no text is added here.
        object = resolveRef(v, target, error);
        if (!object) return false;
      } else {
        return mismatch();
      }
      // Covers both routes, so whatever a resolver returns, setRef is given only an object of the
      // field's class or one derived from it.
      if (!object->GetType().IsA(target)) {
        error = "referenced " + object->GetType().name() + " is not a " + target.name();
        return false;
      }
      type.setRef(p, object);
      return true;
    }
    case FieldKind::Poly: {
      if (v.is_null()) {
        type.setPoly(p, nullptr);
        return true;
      }
      if (!v.is_object()) return mismatch();
      // The new object is complete before setPoly runs, so a failed read leaves the field's
      // previous object in place.
      auto object = ReadPoly(v, *type.target(), resolveRef, error);
      if (!object) return false;
      type.setPoly(p, std::move(object));
      return true;
    }
    case FieldKind::Struct: {
      const TypeInfo& st = *type.structType();
      if (!v.is_object()) return mismatch();
      // Unlike ReadFields, this loop has no exception for '$' keys or "enabled": they are looked
      // up like other names and draw a warning if the struct lacks them.
      for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* field = st.FindField(it.key());
        if (!field) {
          Console::Warning(st.name() + " has no field " + it.key() + "; ignored");
          continue;
        }
        if (!ReadValue(*it, field->address(p), field->type, resolveRef, error)) {
          error = st.name() + "." + it.key() + ": " + error;
          return false;
        }
      }
      return true;
    }
    case FieldKind::List: {
      if (!v.is_array()) return mismatch();
      // The elements must exist before they can be read in place. If one then fails, the list
      // keeps its new length.
      type.listResize(p, v.size());
      for (size_t i = 0; i < v.size(); ++i) {
        if (!ReadValue(v[i], type.listAt(p, i), *type.element, resolveRef, error)) {
          error = "[" + std::to_string(i) + "] " + error;
          return false;
        }
      }
      return true;
    }
  }
  return mismatch();
}

namespace {

// Mirrors ReadValue, choosing for each kind a form that it accepts. A change to one of the two has
// to be matched in the other, or saved content will no longer load.
json WriteValue(const void* p, const ValueType& type, const FieldSerializer::RefWriter& writeRef) {
  switch (type.kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(p);
    case FieldKind::Int: return type.getInt(p);
    case FieldKind::Float: return *static_cast<const float*>(p);
    case FieldKind::Double: return *static_cast<const double*>(p);
    case FieldKind::String: return *static_cast<const std::string*>(p);
    case FieldKind::Vector2: {
      auto& v = *static_cast<const Vector2*>(p);
      return json::array({v.x, v.y});
    }
    case FieldKind::Vector3: {
      auto& v = *static_cast<const Vector3*>(p);
      return json::array({v.x, v.y, v.z});
    }
    case FieldKind::Vector4: {
      auto& v = *static_cast<const Vector4*>(p);
      return json::array({v.x, v.y, v.z, v.w});
    }
    case FieldKind::Quaternion: {
      auto& q = *static_cast<const Quaternion*>(p);
      // Always four numbers, because an array of three would be read back as Euler angles.
      return json::array({q.x, q.y, q.z, q.w});
    }
    case FieldKind::Color: {
      auto& c = *static_cast<const Color*>(p);
      return json::array({c.r, c.g, c.b, c.a});
    }
    case FieldKind::Color32: {
      // Converted to Color first, since ReadValue expects the numbers of a Color32 on that scale.
      Color c(*static_cast<const Color32*>(p));
      return json::array({c.r, c.g, c.b, c.a});
    }
    case FieldKind::Ref: {
      json out = nullptr;
      // An empty reference, or one written without a writeRef, becomes null, which ReadValue takes
      // as clearing the field.
      if (Object* o = type.getRef(p); o && writeRef) writeRef(o, out);
      return out;
    }
    case FieldKind::Poly: {
      const Serializable* s = type.getPoly(p);
      if (!s) return nullptr;
      json out = json::object();
      // Name and fields both come from the object's run-time type, so what a derived class adds is
      // saved too, and ReadPoly can create the same class again.
      out["$type"] = s->GetType().name();
      FieldSerializer::WriteFields(*s, s->GetType(), out, writeRef);
      return out;
    }
    case FieldKind::Struct: {
      json out = json::object();
      for (const FieldInfo* f : type.structType()->AllFields())
        out[f->name] = WriteValue(f->address(const_cast<void*>(p)), f->type, writeRef);
      return out;
    }
    case FieldKind::List: {
      json out = json::array();
      size_t n = type.listSize(p);
      for (size_t i = 0; i < n; ++i) out.push_back(WriteValue(type.listAt(const_cast<void*>(p), i), *type.element, writeRef));
      return out;
    }
  }
  return nullptr;
}

}  // namespace

// Adds to out without clearing it, which is what lets WriteValue set "$type" beforehand. Every
// field of the type is written, whatever its value.
void FieldSerializer::WriteFields(const Serializable& source, const TypeInfo& type, json& out,
                                  const RefWriter& writeRef) {
  auto* self = const_cast<Serializable*>(&source);
  for (const FieldInfo* f : type.AllFields()) out[f->name] = WriteValue(f->address(self), f->type, writeRef);
}

namespace {
// Answers from the type alone, without looking at a value, so that a list of plain numbers can be
// skipped whole. Poly counts because the object it owns may have references of its own.
bool HoldsReferences(const ValueType& type) {
  switch (type.kind) {
    case FieldKind::Ref:
    case FieldKind::Poly: return true;
    case FieldKind::List: return HoldsReferences(*type.element);
    case FieldKind::Struct:
      for (const FieldInfo* f : type.structType()->AllFields())
        if (HoldsReferences(f->type)) return true;
      return false;
    default: return false;
  }
}

// Clears references and owned objects but leaves plain values alone. A list whose elements can
// hold references is emptied entirely: a struct with a float and a Ref loses only the Ref, but a
// list of such structs loses the floats as well.
void Release(void* p, const ValueType& type) {
  switch (type.kind) {
    case FieldKind::Ref: type.setRef(p, nullptr); return;
    case FieldKind::Poly: type.setPoly(p, nullptr); return;
    case FieldKind::List:
      if (HoldsReferences(*type.element)) type.listResize(p, 0);
      return;
    case FieldKind::Struct:
      for (const FieldInfo* f : type.structType()->AllFields()) Release(f->address(p), f->type);
      return;
    default: return;
  }
}
// Compares references by pointer and never follows them, so objects that refer to each other cause
// no endless recursion; only owned objects are entered. A null target would count the empty
// references.
int CountIn(const void* p, const ValueType& type, const Object* target) {
  switch (type.kind) {
    case FieldKind::Ref: return type.getRef(p) == target ? 1 : 0;
    case FieldKind::Poly: {
      const Serializable* owned = type.getPoly(p);
      return owned ? FieldSerializer::CountReferencesTo(*owned, owned->GetType(), target) : 0;
    }
    case FieldKind::List: {
      if (!HoldsReferences(*type.element)) return 0;
      int count = 0;
      const size_t n = type.listSize(p);
      for (size_t i = 0; i < n; ++i) count += CountIn(type.listAt(const_cast<void*>(p), i), *type.element, target);
      return count;
    }
    case FieldKind::Struct: {
      int count = 0;
      for (const FieldInfo* f : type.structType()->AllFields())
        count += CountIn(f->address(const_cast<void*>(p)), f->type, target);
      return count;
    }
    default: return 0;
  }
}
}  // namespace

// Counts occurrences, not fields: one Ref to target plus a list that holds it twice gives 3.
int FieldSerializer::CountReferencesTo(const Serializable& object, const TypeInfo& type, const Object* target) {
  int count = 0;
  auto* self = const_cast<Serializable*>(&object);
  for (const FieldInfo* f : type.AllFields()) count += CountIn(f->address(self), f->type, target);
  return count;
}

void FieldSerializer::ReleaseReferences(Serializable& object, const TypeInfo& type) {
  for (const FieldInfo* f : type.AllFields()) Release(f->address(&object), f->type);
}

// Both objects must have the fields of type, as the same description yields the addresses in each.
// Fields outside it are left alone in target.
void FieldSerializer::CopyFields(const Serializable& source, Serializable& target, const TypeInfo& type,
                                 const RefRemap& remap) {
  auto* from = const_cast<Serializable*>(&source);
  for (const FieldInfo* f : type.AllFields()) CopyValue(f->address(from), f->address(&target), f->type, remap);
}

void FieldSerializer::CopyValue(const void* s, void* d, const ValueType& type, const RefRemap& remap) {
  switch (type.kind) {
    case FieldKind::Bool: *static_cast<bool*>(d) = *static_cast<const bool*>(s); return;
    // Goes through the accessors because the kind alone does not tell which integer or enum type
    // is stored.
    case FieldKind::Int: type.setInt(d, type.getInt(s)); return;
    case FieldKind::Float: *static_cast<float*>(d) = *static_cast<const float*>(s); return;
    case FieldKind::Double: *static_cast<double*>(d) = *static_cast<const double*>(s); return;
    case FieldKind::String: *static_cast<std::string*>(d) = *static_cast<const std::string*>(s); return;
    case FieldKind::Vector2: *static_cast<Vector2*>(d) = *static_cast<const Vector2*>(s); return;
    case FieldKind::Vector3: *static_cast<Vector3*>(d) = *static_cast<const Vector3*>(s); return;
    case FieldKind::Vector4: *static_cast<Vector4*>(d) = *static_cast<const Vector4*>(s); return;
    case FieldKind::Quaternion: *static_cast<Quaternion*>(d) = *static_cast<const Quaternion*>(s); return;
    case FieldKind::Color: *static_cast<Color*>(d) = *static_cast<const Color*>(s); return;
    case FieldKind::Color32: *static_cast<Color32*>(d) = *static_cast<const Color32*>(s); return;
    case FieldKind::Ref: {
      Object* o = type.getRef(s);
      // remap sees only non-null references, and its answer is stored as it is, even if null.
      // Without a remap the copy refers to the same object as the source.
      type.setRef(d, o && remap ? remap(o) : o);
      return;
    }
    case FieldKind::Poly: {
      const Serializable* o = type.getPoly(s);
      if (!o) {
        type.setPoly(d, nullptr);
        return;
      }
      // Copies deeply, using the run-time type of the owned object, so source and copy never share
      // it and no derived fields are lost. If nothing can be created, the destination is cleared
      // instead of keeping its old object.
      auto copy = o->GetType().Create();
      if (!copy) {
        type.setPoly(d, nullptr);
        return;
      }
      CopyFields(*o, *copy, o->GetType(), remap);
      type.setPoly(d, std::move(copy));
      return;
    }
    case FieldKind::Struct:
      for (const FieldInfo* f : type.structType()->AllFields())
        CopyValue(f->address(const_cast<void*>(s)), f->address(d), f->type, remap);
      return;
    case FieldKind::List: {
      size_t n = type.listSize(s);
      // Gives the destination the source's length before the elements are copied: with 2 elements
      // in the source and 5 in the destination, the last 3 are dropped.
      type.listResize(d, n);
      for (size_t i = 0; i < n; ++i) CopyValue(type.listAt(const_cast<void*>(s), i), type.listAt(d, i), *type.element, remap);
      return;
    }
  }
}

}  // namespace eng
